#pragma once

#include <vector>

#include "engine/core/CardList.h"
#include "engine/thirteen/Evaluator.h"
#include "engine/thirteen/Generator.h"

namespace engine::thirteen {

// The costly cards left in a hand (Twos, four-of-a-kinds, runs of pairs):
// what a frozen or last seat pays for them, and the fragments the table
// highlights.
template <typename Points>
struct Fragmentor {
    using CardList = StaticVector<core::Card, 13>;

    static float evaluate(const CardList& cards) {
        float sum = 0;
        std::size_t rest = cards.size();
        for (; rest > 0 && cards[rest - 1].isTwo(); --rest) {
            sum += Evaluator<Points>::twoValue(cards[rest - 1]);
        }
        if (rest <= 3) {
            return sum;
        }
        CardList kept;
        for (std::size_t i = 0; i < rest;) {
            if (i + 3 < rest && cards[i].hasSameRank(cards[i + 3])) {
                sum += Points::FourOfAKind;
                i += 4;
            } else {
                kept.push_back(cards[i++]);
            }
        }
        if (kept.size() < 6) {
            return sum;
        }
        return sum + evaluatePairRuns(kept);
    }

    static float evaluate(core::CardCollection hand) { return evaluate(getCards<13>(hand)); }

    static std::vector<core::CardCollection> find(core::CardCollection hand) {
        std::vector<core::CardCollection> fragments;
        core::CardCollection rest = hand;
        for (const core::Card card : getCards<13>(hand.getRankCards(core::CardRank::Two))) {
            fragments.emplace_back(card);
            rest.remove(core::CardCollection(card));
        }
        // The generator works on its own copy, so removing as it reports is safe.
        Generator(rest).findFoaks(
            [&](const core::CardCollection& foak) {
                fragments.push_back(foak);
                rest.remove(foak);
            },
            find_optimized_tag());
        while (!rest.isEmpty()) {
            core::CardCollection run = firstDoubleSequence(rest, 8);
            if (run.isEmpty()) {
                run = firstDoubleSequence(rest, 6);
            }
            if (run.isEmpty()) {
                break;
            }
            fragments.push_back(run);
            rest.remove(run);
        }
        return fragments;
    }

private:
    // Runs of consecutive pairs among cards in ascending order: a counts the
    // cards of the current run, ref is the last card counted.
    static float evaluatePairRuns(const CardList& cards) {
        float sum = 0;
        unsigned a = 1;
        core::Card ref = cards[0];
        auto close = [&] {
            if (a >= 8) {
                sum += Points::FourPairs;
            } else if (a >= 6) {
                sum += Points::ThreePairs;
            }
        };
        for (std::size_t i = 1; i < cards.size(); ++i) {
            const core::Card card = cards[i];
            const unsigned rank = card.getRank().getOrder();
            const unsigned refRank = ref.getRank().getOrder();
            const bool odd = a % 2 == 1;
            if (rank >= refRank + 2 || (rank == refRank + 1 && odd)) {
                close();
                a = 1;
                ref = card;
            } else if (odd || rank != refRank) {
                // Same rank completing a pair, or the next rank after a pair.
                ++a;
                ref = card;
            }
        }
        close();
        return sum;
    }

    static core::CardCollection firstDoubleSequence(core::CardCollection cards, unsigned length) {
        core::CardCollection first;
        Generator(cards).findDoubleSequences(
            [&](const core::CardCollection& run) {
                if (first.isEmpty()) {
                    first = run;
                }
            },
            LengthExactly{length}, find_optimized_tag());
        return first;
    }
};

} // namespace engine::thirteen
