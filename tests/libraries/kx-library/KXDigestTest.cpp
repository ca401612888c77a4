/*
 * Checks the MD5 and SHA-1 functions against known digests in lower-case hex, then feeds the MD5
 * class one of the same messages in two pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/kx-library/KXMd5.h"
#include "libraries/kx-library/KXSha1.h"

namespace {

struct DigestCase {
    std::string text;
    std::string md5;
    std::string sha1;
};

// With 55 bytes, the padding mark and the 8 length bytes just fill one block of 64. With 64 bytes,
// a whole further block of padding follows.
std::vector<DigestCase> publishedVectors() {
    return {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21", "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // Lengths at the padding boundaries: the length field fits in the last block or needs one more.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65", "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367", "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
        // UTF-8 is digested byte for byte.
        {"Tiến lên ±", "b671595bfb5266f409f326b81d0935ee", "05faef1b1c97f3b95016ff345c95b3ac2a5eaf45"},
    };
}

TEST(Digests, MatchThePublishedVectorsInLowerCase) {
    for (const DigestCase& digest : publishedVectors()) {
        // Cut short, as one message is a million characters long.
        SCOPED_TRACE(digest.text.substr(0, 60));
        EXPECT_EQ(kx::generateMd5(digest.text), digest.md5);
        EXPECT_EQ(kx::generateSha1(digest.text), digest.sha1);
    }
}

TEST(Md5, DigestsPiecewiseAsAWholeAndFinalizesOnlyOnce) {
    kx::detail::MD5 md5;
    // There is no digest to read before finalize.
    EXPECT_EQ(md5.hexdigest(), "");
    const std::string message = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // The split after 10 of 56 bytes falls inside a block, so the class has to keep the first
    // piece until the rest arrives.
    md5.update(message.data(), 10);
    md5.update(message.data() + 10, message.size() - 10);
    md5.finalize();
    // Neither the second finalize nor the update after it may change the finished digest.
    md5.finalize();
    md5.update("more", 4);
    EXPECT_EQ(md5.hexdigest(), "8215ef0796a20bcaaae116d3876c664a");
}

} // namespace
