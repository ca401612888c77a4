/*
 * Turns a hand and the set it must beat into candidate moves, each built as a card mask and handed
 * to a callback. findLegalMoves runs the finders for each kind on a free lead; for a reply it goes
 * through findBetter, which picks a method from the shape of the set to beat. Tag types choose
 * between the reduced and the full listing by overload. The reduced finders use suit tables and
 * walks down the sorted hand, while the full ones go through the suit choices. The instant-win
 * checks read the same hand and write their cards to an out parameter.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/CardCollection.h"
#include "engine/core/CardList.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/InstantWin.h"
#include "engine/thirteen/LengthPredicate.h"

namespace engine::thirteen {

// Tags choose an overload at compile time. findFoaks takes this base, so either derived tag
// converts to it and one body serves both modes.
struct find_tag {};
// A reduced list in which near-duplicate moves are left out.
struct find_optimized_tag : find_tag {};
// Every combination with every choice of suits.
struct find_all_tag : find_tag {};

// Enumerates the moves of one hand on a free lead or against a set to beat,
// reporting each through a callback taking a `const CardCollection&`; and
// recognises the instant-win hands. Everything works on rank nibbles of the
// 64-bit mask and on the ascending card lists; nothing is allocated.
class Generator {
public:
    using Card = core::Card;
    using CardCollection = core::CardCollection;
    using CardList = StaticVector<Card, 13>;

    explicit Generator(CardCollection hand) : Generator(hand, CardCollection()) {}
    // Masks and lists hold the same cards in two forms. They are filled here and no method changes
    // them, which keeps them in step. The lists have room for 13 cards, and that bounds the hand.
    Generator(CardCollection hand, CardCollection winning)
        : hand_(hand), winning_(winning), handCards_(getCards<13>(hand)), winningCards_(getCards<13>(winning)) {}

    // ---- optimized mode ----

    template <typename F>
    void findLegalMoves(F&& callback, find_optimized_tag tag) const {
        if (winning_.isEmpty()) {
            // A hand that forms one combination can be laid down whole, so that move alone is
            // reported: 3-4-5 gives one move, not three singles and a sequence. The full listing
            // has no such shortcut.
            if (Checker::isCombination(hand_)) {
                callback(hand_);
                return;
            }
            findSinglesPairsTriplesFoaks(callback, tag);
            findSequences(callback, getDefaultSequencePredicate(), tag);
            findDoubleSequences(callback, getDefaultDoubleSequencePredicate(), tag);
            return;
        }
        // The empty set stands for a pass. It comes first, and only in a reply, so a free lead
        // offers no pass.
        callback(CardCollection());
        findBetter(callback, tag);
    }

    // The four suit bits held at a rank index the table. With S, D and H held the nibble is 1 + 4
    // + 8 = 13, which gives S, D, the pair S | D and the triple; H on its own is left out.
    template <typename F>
    void findSinglesPairsTriplesFoaks(F&& callback, find_optimized_tag) const {
        for (unsigned rank = 0; rank < RankCount; ++rank) {
            const NibbleMoves& moves = leadMovesByNibble[hand_.getNibble(rank)];
            for (unsigned i = 0; i < moves.count; ++i) {
                callback(atRank(moves.nibbles[i], rank));
            }
        }
    }

    template <typename F, typename P>
    void findSequences(F&& callback, const P& predicate, find_optimized_tag) const {
        const unsigned n = static_cast<unsigned>(handCards_.size());
        if (n < 3) {
            return;
        }
        bool tried = false;
        unsigned lastTriedCode = 0;
        for (unsigned i = n; i-- > 2;) {
            const Card top = handCards_[i];
            // A top one code below the last one tried is passed over as a near-duplicate. The last
            // tried code stays put, so the next one down is tried again: tops 22, 21 and 20 give
            // walks from 22 and 20. Codes run on across ranks, so the highest suit of the rank
            // below can be skipped too.
            if (top.isTwo() || (tried && top.getCode() + 1 == lastTriedCode)) {
                continue;
            }
            tried = true;
            lastTriedCode = top.getCode();
            walkSequence(i, [&](CardCollection set, unsigned length) {
                if (predicate(length)) {
                    callback(set);
                }
                return true;
            });
        }
    }

    template <typename F, typename P>
    void findDoubleSequences(F&& callback, const P& predicate, find_optimized_tag) const {
        const unsigned n = static_cast<unsigned>(handCards_.size());
        // Index 5 is the lowest top that has six cards to use, the size of three pairs.
        for (unsigned i = n; i-- > 5;) {
            if (handCards_[i].isTwo()) {
                continue;
            }
            walkDoubleSequence(i, [&](CardCollection set, unsigned length) {
                if (predicate(length)) {
                    callback(set);
                }
            });
        }
    }

    template <typename F>
    void findBetterSingles(F&& callback, find_optimized_tag tag) const {
        const unsigned winningCode = winning_.lowest().getCode();
        bool reported = false;
        unsigned lastCode = 0;
        for (unsigned i = static_cast<unsigned>(handCards_.size()); i-- > 0;) {
            const unsigned code = handCards_[i].getCode();
            if (code < winningCode) {
                break;
            }
            // Works down from the highest card and leaves out one whose code is directly below the
            // last reported. Codes 30, 29 and 28 against 10 report 30 and 28.
            if (!reported || code + 2 <= lastCode) {
                callback(CardCollection(handCards_[i]));
                reported = true;
                lastCode = code;
            }
        }
        // A Two can also be beaten by a four of a kind or a run of pairs, although their cards
        // rank below it.
        if (winning_.lowest().isTwo()) {
            findFoaks(callback, tag);
            findDoubleSequences(callback, getDefaultDoubleSequencePredicate(), tag);
        }
    }

    template <typename F>
    void findBetterPairs(F&& callback, find_optimized_tag tag) const {
        const unsigned winningRank = winning_.lowest().getRank().getOrder();
        const unsigned sameRank = hand_.getNibble(winningRank);
        // At most two cards are left at the rank of the pair to beat, and the pair with the
        // highest suit wins, so the hand needs H and one other suit. Against S | C, a remaining D
        // | H wins; against C | H, a remaining S | D is not accepted.
        if (sameRank == (D | H) || sameRank == (C | H) || sameRank == (S | H)) {
            callback(atRank(sameRank, winningRank));
        }
        for (unsigned rank = winningRank + 1; rank < RankCount; ++rank) {
            // The table gives the two lowest suits held and so keeps back the higher ones: C, D
            // and H offer C | D.
            const unsigned pair = betterPairByNibble[hand_.getNibble(rank)];
            if (pair != 0) {
                callback(atRank(pair, rank));
            }
        }
        if (winning_.lowest().isTwo()) {
            findFoaks(callback, tag);
            findDoubleSequences(callback, LengthExactly{8}, tag);
        }
    }

    // At most one card is left at the rank of the triple to beat, so only a higher rank can
    // answer, and no rank is above the Twos.
    template <typename F>
    void findBetterTriples(F&& callback, find_optimized_tag) const {
        const unsigned winningRank = winning_.lowest().getRank().getOrder();
        if (winningRank == core::CardRank::Two) {
            return;
        }
        for (unsigned rank = winningRank + 1; rank < RankCount; ++rank) {
            const unsigned triple = betterTripleByNibble[hand_.getNibble(rank)];
            if (triple != 0) {
                callback(atRank(triple, rank));
            }
        }
    }

    template <typename F>
    void findBetterFoaks(F&& callback, find_optimized_tag tag) const {
        const unsigned winningRank = winning_.lowest().getRank().getOrder();
        // A four of a kind uses up its rank, so the loop starts one rank higher. Against four Twos
        // only the runs of four pairs below remain.
        if (winningRank != core::CardRank::Two) {
            for (unsigned rank = winningRank + 1; rank < RankCount; ++rank) {
                if (hand_.getNibble(rank) == AllSuits) {
                    callback(atRank(AllSuits, rank));
                }
            }
        }
        findDoubleSequences(callback, LengthExactly{8}, tag);
    }

    template <typename F>
    void findBetterSequences(F&& callback, find_optimized_tag) const {
        const unsigned length = static_cast<unsigned>(winningCards_.size());
        const unsigned winningTop = winning_.highest().getCode();
        for (unsigned i = static_cast<unsigned>(handCards_.size()); i-- > 0;) {
            const Card top = handCards_[i];
            if (top.getCode() < winningTop) {
                break;
            }
            if (top.isTwo()) {
                continue;
            }
            // The walk is cut off as soon as it reaches the wanted length. The set is reported at
            // that moment, so its lowest card has the highest suit held at that rank.
            walkSequence(i, [&](CardCollection set, unsigned reached) {
                if (reached == length) {
                    callback(set);
                    return false;
                }
                return true;
            });
        }
    }

    template <typename F>
    void findBetterDoubleSequences(F&& callback, find_optimized_tag tag) const {
        const unsigned length = static_cast<unsigned>(winningCards_.size());
        const unsigned winningTop = winning_.highest().getCode();
        for (unsigned i = static_cast<unsigned>(handCards_.size()); i-- > 0;) {
            const Card top = handCards_[i];
            if (top.getCode() < winningTop) {
                break;
            }
            if (top.isTwo()) {
                continue;
            }
            walkDoubleSequence(i, [&](CardCollection set, unsigned reached) {
                // Longer runs count as well, so one top may answer three pairs with six cards and
                // again with eight. The bound on the top card holds for both.
                if (reached >= length) {
                    callback(set);
                }
            });
        }
        // A four of a kind beats three pairs whatever its rank, so findFoaks gets no lower bound.
        if (length == 6) {
            findFoaks(callback, tag);
        }
    }

    // Four-of-a-kinds of Three to Ace, ascending.
    template <typename F>
    void findFoaks(F&& callback, find_tag) const {
        if (hand_.size() < 4) {
            return;
        }
        for (unsigned rank = 0; rank < core::CardRank::Two; ++rank) {
            if (hand_.getNibble(rank) == AllSuits) {
                callback(atRank(AllSuits, rank));
            }
        }
    }

    // ---- all mode ----

    template <typename F>
    void findLegalMoves(F&& callback, find_all_tag tag) const {
        if (winning_.isEmpty()) {
            findSinglesPairsTriplesFoaks(callback, tag);
            findSequences(callback, getDefaultSequencePredicate(), tag);
            findDoubleSequences(callback, getDefaultDoubleSequencePredicate(), tag);
            return;
        }
        callback(CardCollection());
        findBetter(callback, tag);
    }

    template <typename F>
    void findSinglesPairsTriplesFoaks(F&& callback, find_all_tag tag) const {
        findSingles(callback);
        findPairs(callback);
        findTriples(callback);
        findFoaks(callback, tag);
    }

    template <typename F>
    void findSingles(F&& callback) const {
        for (const Card card : handCards_) {
            callback(CardCollection(card));
        }
    }

    template <typename F>
    void findPairs(F&& callback) const {
        static constexpr std::array<unsigned, 6> pairs{S | C, S | D, S | H, C | D, C | H, D | H};
        for (unsigned rank = 0; rank < RankCount; ++rank) {
            const unsigned nibble = hand_.getNibble(rank);
            for (const unsigned pair : pairs) {
                if ((nibble & pair) == pair) {
                    callback(atRank(pair, rank));
                }
            }
        }
    }

    template <typename F>
    void findTriples(F&& callback) const {
        static constexpr std::array<unsigned, 4> withoutOneSuit{C | D | H, S | D | H, S | C | H, S | C | D};
        for (unsigned rank = 0; rank < RankCount; ++rank) {
            const unsigned nibble = hand_.getNibble(rank);
            if (nibble == AllSuits) {
                for (const unsigned triple : withoutOneSuit) {
                    callback(atRank(triple, rank));
                }
            } else if (std::popcount(nibble) == 3) {
                callback(atRank(nibble, rank));
            }
        }
    }

    template <typename F, typename P>
    void findSequences(F&& callback, const P& predicate, find_all_tag) const {
        findAllSequencesFrom(0, callback, predicate);
    }

    template <typename F, typename P>
    void findDoubleSequences(F&& callback, const P& predicate, find_all_tag) const {
        findAllDoubleSequencesFrom(0, callback, predicate);
    }

    template <typename F>
    void findBetterSingles(F&& callback, find_all_tag tag) const {
        for (const Card card : handCards_) {
            if (card.getMask() > winning_.getMask()) {
                callback(CardCollection(card));
            }
        }
        if (winning_.lowest().isTwo()) {
            findFoaks(callback, tag);
            findDoubleSequences(callback, getDefaultDoubleSequencePredicate(), tag);
        }
    }

    template <typename F>
    void findBetterPairs(F&& callback, find_all_tag tag) const {
        // Only the pairs go through the filter. Four of a kind and runs of pairs beat Twos from
        // lower bits: four Threes have mask 15, the lowest pair of Twos 3 << 48, so the filter
        // would drop them.
        findPairs(above(callback));
        if (winning_.lowest().isTwo()) {
            findFoaks(callback, tag);
            findDoubleSequences(callback, LengthExactly{8}, tag);
        }
    }

    template <typename F>
    void findBetterTriples(F&& callback, find_all_tag) const {
        findTriples(above(callback));
    }

    template <typename F>
    void findBetterFoaks(F&& callback, find_all_tag tag) const {
        for (unsigned rank = 0; rank < RankCount; ++rank) {
            const CardCollection foak = atRank(AllSuits, rank);
            if (hand_.getNibble(rank) == AllSuits && foak.getMask() > winning_.getMask()) {
                callback(foak);
            }
        }
        findDoubleSequences(callback, LengthExactly{8}, tag);
    }

    template <typename F>
    void findBetterSequences(F&& callback, find_all_tag) const {
        const LengthExactly predicate{static_cast<unsigned>(winningCards_.size())};
        // The top code ends the descent early, while the filter makes the final comparison of
        // whole masks.
        findAllSequencesFrom(winning_.highest().getCode(), above(callback), predicate);
    }

    template <typename F>
    void findBetterDoubleSequences(F&& callback, find_all_tag tag) const {
        const unsigned length = static_cast<unsigned>(winningCards_.size());
        findAllDoubleSequencesFrom(winning_.highest().getCode(), above(callback), LengthAtLeast{length});
        if (length == 6) {
            findFoaks(callback, tag);
        }
    }

    // ---- instant wins ----

    InstantWin findInstantWinCombination(CardCollection& out, bool firstMatch) const {
        // The order decides the result when a hand fits several kinds. A run of six pairs also
        // contains a run of five and passes as six pairs, so it has to be asked for before either.
        if (findDragonHead(out)) return InstantWin::DragonHead;
        if (findSixSequentialPairs(out)) return InstantWin::SixSequentialPairs;
        if (findSixPairs(out)) return InstantWin::SixPairs;
        if (findFiveSequentialPairs(out)) return InstantWin::FiveSequentialPairs;
        if (findFourTriples(out)) return InstantWin::FourTriples;
        if (findTwoFoaks(out)) return InstantWin::TwoFoaks;
        if (findFourTwos(out)) return InstantWin::FourTwos;
        if (findSameColors(out)) return InstantWin::SameColors;
        if (firstMatch) {
            if (findFourThrees(out)) return InstantWin::FourThrees;
            if (findThreeSequentialPairs(out)) return InstantWin::ThreeSequentialPairs;
        }
        // A failed check can leave cards in out, as findSixPairs does when it falls short, so out
        // is emptied before None is returned.
        out = CardCollection();
        return InstantWin::None;
    }

    // Needs a card of each rank below the Twos and takes the lowest suit of each, twelve cards in
    // all; a Two is neither needed nor added. On failure out keeps the ranks collected so far.
    bool findDragonHead(CardCollection& out) const {
        out = CardCollection();
        for (unsigned rank = 0; rank < core::CardRank::Two; ++rank) {
            const CardCollection cards = hand_.getRankCards(rank);
            if (cards.isEmpty()) {
                return false;
            }
            out.insert(cards.lowest());
        }
        return true;
    }

    bool findSixSequentialPairs(CardCollection& out) const { return findDoubleSequenceOf(12, out); }
    bool findFiveSequentialPairs(CardCollection& out) const { return findDoubleSequenceOf(10, out); }

    // A rank held four times ends the check, so it does not pass as two pairs. Ranks with two or
    // three cards give their two lowest, and twelve cards then mean six ranks; a hand of thirteen
    // cannot give more.
    bool findSixPairs(CardCollection& out) const {
        out = CardCollection();
        for (unsigned rank = 0; rank < RankCount; ++rank) {
            const unsigned count = static_cast<unsigned>(std::popcount(hand_.getNibble(rank)));
            if (count == 4) {
                return false;
            }
            if (count >= 2) {
                out = out | lowestOfRank(rank, 2);
            }
        }
        return out.size() == 12;
    }

    // A rank held four times serves as one triple, and the scan stops at the fourth triple found.
    bool findFourTriples(CardCollection& out) const {
        out = CardCollection();
        for (unsigned rank = 0; rank < RankCount; ++rank) {
            if (std::popcount(hand_.getNibble(rank)) >= 3) {
                out = out | lowestOfRank(rank, 3);
                if (out.size() == 12) {
                    return true;
                }
            }
        }
        return false;
    }

    bool findTwoFoaks(CardCollection& out) const {
        out = CardCollection();
        unsigned found = 0;
        for (unsigned rank = 0; rank < core::CardRank::Two; ++rank) {
            if (hand_.getNibble(rank) == AllSuits) {
                out = out | atRank(AllSuits, rank);
                if (++found == 2) {
                    return true;
                }
            }
        }
        return false;
    }

    bool findFourTwos(CardCollection& out) const { return findWholeRank(core::CardRank::Two, out); }
    bool findFourThrees(CardCollection& out) const { return findWholeRank(core::CardRank::Three, out); }

    // On success out receives the whole colour, twelve or thirteen cards. A hand of thirteen
    // cannot reach twelve in both, so trying black first does not affect the answer.
    bool findSameColors(CardCollection& out) const {
        out = CardCollection(hand_.getMask() & CardCollection::BlackCards);
        if (out.size() >= 12) {
            return true;
        }
        out = CardCollection(hand_.getMask() & CardCollection::RedCards);
        return out.size() >= 12;
    }

    // Card(0) is the lowest suit of the lowest rank. Once it is known to be held, lowestOfRank(0,
    // 2) is sure to include it, because that method takes suits from the lowest up.
    bool findThreeSequentialPairs(CardCollection& out) const {
        out = CardCollection();
        if (!hand_.contains(Card(0))) {
            return false;
        }
        for (unsigned rank = 0; rank < 3; ++rank) {
            if (std::popcount(hand_.getNibble(rank)) < 2) {
                out = CardCollection();
                return false;
            }
            out = out | lowestOfRank(rank, 2);
        }
        return true;
    }

private:
    static constexpr unsigned RankCount = 13;
    // The bits follow the suit order inside a card code, S lowest and H highest. atRank shifts
    // them straight into the mask, so renumbering them would name other cards.
    static constexpr unsigned S = 1, C = 2, D = 4, H = 8;
    static constexpr unsigned AllSuits = 0xF;

    // count tells how many leading entries are in use. The rest are zero and must not be reported,
    // since a zero nibble becomes an empty set, which means a pass.
    struct NibbleMoves {
        unsigned count;
        std::array<unsigned, 4> nibbles;
    };

    // The free-lead sets of one rank, by the suits held there.
    static constexpr std::array<NibbleMoves, 16> leadMovesByNibble{{
        {0, {}},
        {1, {S}},
        {1, {C}},
        {2, {S, S | C}},
        {1, {D}},
        {3, {S, D, S | D}},
        {2, {C, C | D}},
        {3, {S, S | C, S | C | D}},
        {1, {H}},
        {3, {S, H, S | H}},
        {3, {C, H, C | H}},
        {4, {C, S | C, H, S | C | H}},
        {2, {D, D | H}},
        {4, {S, D, S | D, S | D | H}},
        {3, {C, C | D, C | D | H}},
        {4, {S, S | C, S | C | D, AllSuits}},
    }};

    // The one pair offered at a rank above the pair to beat.
    static constexpr std::array<unsigned, 16> betterPairByNibble{
        0, 0, 0, S | C, 0, S | D, C | D, S | C, 0, S | H, C | H, S | C, D | H, S | D, C | D, S | C};

    // The one triple offered at a rank above the triple to beat.
    static constexpr std::array<unsigned, 16> betterTripleByNibble{
        0, 0, 0, 0, 0, 0, 0, S | C | D, 0, 0, 0, S | C | H, 0, S | D | H, C | D | H, C | D | H};

    // The nibble is widened to 64 bits before the shift because ranks from 8 up are shifted by 32
    // or more. S | H at rank 2 is 9 << 8, which sets the codes 8 and 11.
    static CardCollection atRank(unsigned nibble, unsigned rank) {
        return CardCollection(std::uint64_t{nibble} << (4 * rank));
    }

    static unsigned rankOf(Card card) { return card.getRank().getOrder(); }

    // Peels off the lowest set bit, count times: from 1010 the first pass takes 0010 and leaves
    // 1000. A rank with fewer cards than asked for gives what it has.
    CardCollection lowestOfRank(unsigned rank, unsigned count) const {
        std::uint64_t cards = hand_.getRankCards(rank).getMask();
        std::uint64_t taken = 0;
        for (; count > 0 && cards != 0; --count) {
            taken |= cards & (~cards + 1);
            cards &= cards - 1;
        }
        return CardCollection(taken);
    }

    bool findWholeRank(unsigned rank, CardCollection& out) const {
        out = hand_.getRankCards(rank);
        if (out.size() == 4) {
            return true;
        }
        out = CardCollection();
        return false;
    }

    // The callback cannot stop the search, so each match overwrites the one before. Tops come from
    // high to low, which leaves the run with the lowest top: six pairs from 3 to 8, asked for ten
    // cards, end as 3 to 7.
    bool findDoubleSequenceOf(unsigned length, CardCollection& out) const {
        out = CardCollection();
        bool found = false;
        findDoubleSequences(
            [&](const CardCollection& set) {
                out = set;
                found = true;
            },
            LengthExactly{length}, find_optimized_tag());
        return found;
    }

    // Size settles the kind only in part: three cards may be a triple or a sequence. The breaks
    // lead on to isSequence, and a set that fails there too is taken for a run of pairs, so the
    // set to beat has to be a valid combination.
    template <typename F, typename Tag>
    void findBetter(F& callback, Tag tag) const {
        switch (winningCards_.size()) {
        case 1:
            findBetterSingles(callback, tag);
            return;
        case 2:
            if (Checker::isPair(winningCards_)) {
                findBetterPairs(callback, tag);
                return;
            }
            break;
        case 3:
            if (Checker::isTriple(winningCards_)) {
                findBetterTriples(callback, tag);
                return;
            }
            break;
        case 4:
            if (Checker::isFourOfAKind(winningCards_)) {
                findBetterFoaks(callback, tag);
                return;
            }
            break;
        default:
            break;
        }
        if (Checker::isSequence(winningCards_)) {
            findBetterSequences(callback, tag);
        } else {
            findBetterDoubleSequences(callback, tag);
        }
    }

    // Walks down the hand from the card at index top, calling
    // visit(set, length) whenever a lower rank is added; visit returns false
    // to stop. At a rank already taken, a lower suit replaces the card taken
    // (except at the top), so the lowest rank keeps its highest suit.
    template <typename V>
    void walkSequence(unsigned top, V&& visit) const {
        // From 5D over 4H, 4S, 3C and 3S, the walk visits 5D 4H, swaps 4H for 4S, visits 5D 4S 3C,
        // then swaps 3C for 3S without another visit. Visits start at two cards, so the visitor
        // has to test the length.
        Card last = handCards_[top];
        std::uint64_t set = last.getMask();
        unsigned length = 1;
        for (unsigned j = top; j-- > 0;) {
            const Card card = handCards_[j];
            if (card.hasSameRank(last)) {
                // At length 1 the last card is still the top, and swapping it would change the top
                // that the caller chose.
                if (length > 1) {
                    set = (set & ~last.getMask()) | card.getMask();
                    last = card;
                }
            } else if (rankOf(card) + 1 == rankOf(last)) {
                set |= card.getMask();
                last = card;
                ++length;
                if (!visit(CardCollection(set), length)) {
                    return;
                }
            } else {
                return;
            }
        }
    }

    // Walks down the hand from the card at index top taking pairs: the top
    // with the next card of its rank, then the two highest suits of each
    // lower rank; visit(set, length) after each completed pair.
    template <typename V>
    void walkDoubleSequence(unsigned top, V&& visit) const {
        Card last = handCards_[top];
        std::uint64_t set = last.getMask();
        unsigned length = 1;
        for (unsigned j = top; j-- > 0;) {
            const Card card = handCards_[j];
            // An odd length means a pair is half taken, so the next card must share its rank. At
            // an even length the pair is closed: further cards of that rank are skipped, and the
            // next rank down may open a new pair.
            if (length % 2 == 1) {
                if (!card.hasSameRank(last)) {
                    return;
                }
                set |= card.getMask();
                last = card;
                ++length;
                visit(CardCollection(set), length);
            } else if (card.hasSameRank(last)) {
                continue;
            } else if (rankOf(card) + 1 == rankOf(last)) {
                set |= card.getMask();
                last = card;
                ++length;
            } else {
                return;
            }
        }
    }

    // Reports the sets whose mask is above the set to beat.
    template <typename F>
    auto above(F& callback) const {
        // Sets of one kind compare by their highest card, and so do masks, since the highest bit
        // outweighs all lower ones together. The callback is held by reference, so the filter must
        // not outlive it.
        return [&callback, limit = winning_.getMask()](const CardCollection& set) {
            if (set.getMask() > limit) {
                callback(set);
            }
        };
    }

    // Every sequence topped by a non-Two card of code at least lowestTop,
    // with every suit choice, tops from the highest down.
    template <typename F, typename P>
    void findAllSequencesFrom(unsigned lowestTop, F&& callback, const P& predicate) const {
        for (unsigned i = static_cast<unsigned>(handCards_.size()); i-- > 0;) {
            const Card top = handCards_[i];
            if (top.getCode() < lowestTop) {
                return;
            }
            if (!top.isTwo()) {
                extendSequence(top.getMask(), 1, rankOf(top), callback, predicate);
            }
        }
    }

    // Builds downwards, with one call for each suit held at the rank below, and reports before
    // going deeper, so a sequence comes ahead of its longer versions. A rank without cards ends
    // the branch because the loop has nothing to run over.
    template <typename F, typename P>
    void extendSequence(std::uint64_t set, unsigned length, unsigned rank, F& callback, const P& predicate) const {
        if (predicate(length)) {
            callback(CardCollection(set));
        }
        if (rank == 0) {
            return;
        }
        const unsigned below = rank - 1;
        for (unsigned suits = hand_.getNibble(below); suits != 0; suits &= suits - 1) {
            const unsigned suit = static_cast<unsigned>(std::countr_zero(suits));
            extendSequence(set | (std::uint64_t{1} << (4 * below + suit)), length + 1, below, callback, predicate);
        }
    }

    // Every double sequence topped by a non-Two card of code at least
    // lowestTop; each pair is taken as a higher and a lower suit, so every
    // suit choice comes once.
    template <typename F, typename P>
    void findAllDoubleSequencesFrom(unsigned lowestTop, F&& callback, const P& predicate) const {
        for (unsigned i = static_cast<unsigned>(handCards_.size()); i-- > 0;) {
            const Card top = handCards_[i];
            if (top.getCode() < lowestTop) {
                return;
            }
            if (top.isTwo()) {
                continue;
            }
            const unsigned rank = rankOf(top);
            // Only suits below the top's may complete its pair, or a pair would come twice. With
            // S, D and H held, nibble 13, the top D gives 13 & 3 = 1, just S; the top H gives 13 &
            // 7 = 5, S and D.
            const unsigned lowerSuits = hand_.getNibble(rank) & ((1u << top.getSuit().getOrder()) - 1);
            for (unsigned suits = lowerSuits; suits != 0; suits &= suits - 1) {
                const std::uint64_t pair = top.getMask() | (std::uint64_t{1} << (4 * rank + std::countr_zero(suits)));
                extendDoubleSequence(pair, 2, rank, callback, predicate);
            }
        }
    }

    // Repeats the pairing of a higher with a lower suit at each rank below. Four suits held give
    // six pairs, so the calls multiply with each such rank. The length grows by two because it
    // counts cards, not pairs.
    template <typename F, typename P>
    void extendDoubleSequence(std::uint64_t set, unsigned length, unsigned rank, F& callback,
                              const P& predicate) const {
        if (predicate(length)) {
            callback(CardCollection(set));
        }
        if (rank == 0) {
            return;
        }
        const unsigned below = rank - 1;
        const unsigned nibble = hand_.getNibble(below);
        for (unsigned high = nibble; high != 0; high &= high - 1) {
            const unsigned highSuit = static_cast<unsigned>(std::countr_zero(high));
            for (unsigned low = nibble & ((1u << highSuit) - 1); low != 0; low &= low - 1) {
                const std::uint64_t pair = (std::uint64_t{1} << highSuit | std::uint64_t{1} << std::countr_zero(low))
                                           << (4 * below);
                extendDoubleSequence(set | pair, length + 2, below, callback, predicate);
            }
        }
    }

    CardCollection hand_;
    CardCollection winning_;
    // Ascending order is what the downward loops and their early exits rest on.
    CardList handCards_;
    CardList winningCards_;
};

} // namespace engine::thirteen
