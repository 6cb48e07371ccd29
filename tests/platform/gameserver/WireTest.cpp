/*
 * Checks the binary form of frames in both directions: a round trip through all value types, the
 * exact bytes of a small frame, and the decoder's answers to cut or altered bytes. The decoder
 * reports a status, an error text and the number of bytes used, which lets a reader wait for more
 * input or go on to the next frame.
 */
#include "platform/gameserver/Wire.h"

#include <gtest/gtest.h>

namespace brisvale::gameserver {
namespace {

using Status = DecodedFrame::Status;

// Values that a careless encoding would lose: the lowest int, a long beyond 32 bits, an empty text
// and an empty object in an array. The text with a zero byte needs its length given, or it would
// end after the "a".
Frame everyType() {
    return {"kind",
            {{"bool", true},
             {"int", INT32_MIN},
             {"long", std::int64_t{-5'000'000'000}},
             {"float", 0.1F},
             {"text", std::string("a\0\xff", 3)},
             {"texts", TextArray{"", "b"}},
             {"object", TypedObject{{"n", 1}}},
             {"array", TypedArray{{{"n", 2}}, {}}}}};
}

TEST(Wire, AFrameComesBackWholeAndOnlyOnceAllOfItIsThere) {
    const std::string bytes = encodeFrame(everyType());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_EQ(decodeFrame(bytes.substr(0, size), SERVER_LIMITS).status, Status::Incomplete) << size;
    }
    // Bytes of a following frame must not disturb this one, and size tells where that next frame
    // begins.
    const DecodedFrame decoded = decodeFrame(bytes + "the next", SERVER_LIMITS);
    EXPECT_TRUE(decoded.frame == everyType());
    EXPECT_EQ(decoded.size, bytes.size());
}

TEST(Wire, TheLayoutIsAsDocumented) {
    using namespace std::string_literals;
    // Numbers are written with the high byte first, so 258 is 00 00 01 02. The length does not
    // count itself: 5 for the name, 4 for the number of fields, 5 for the field's name, 1 and 4
    // for its value make 19, or hex 13. The suffix s keeps the zero bytes, at which a plain
    // literal would end.
    EXPECT_EQ(encodeFrame({"k", {{"n", 258}}}), "\0\0\0\x13"
                                                "\0\0\0\1k"
                                                "\0\0\0\1"
                                                "\0\0\0\1n"
                                                "\1"
                                                "\0\0\1\2"s);
}

TEST(Wire, DamageIsNamedOrHarmless) {
    const std::string sound = encodeFrame(everyType());
    int refused = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        for (const char byte : {'\x00', '\x07', '\x7f', '\xff'}) {
            std::string bytes = sound;
            bytes[i] = byte;
            // An altered byte may also yield a valid frame with another value, or one that waits
            // for more bytes. Only the agreement between status and error text is required.
            const DecodedFrame decoded = decodeFrame(bytes, SERVER_LIMITS);
            EXPECT_EQ(decoded.status == Status::Bad, !decoded.error.empty());
            refused += decoded.status == Status::Bad ? 1 : 0;
        }
    }
    // Makes sure that the loop did meet refusals and did not merely compare empty errors.
    EXPECT_GT(refused, 0);
    // Without a frame around it, a byte left over is an error, and so is a count with nothing
    // behind it.
    EXPECT_FALSE(fromBinary(toBinary(everyType().fields) + "x").has_value());
    EXPECT_FALSE(fromBinary("\xff\xff\xff\xff").has_value());
}

} // namespace

} // namespace brisvale::gameserver
