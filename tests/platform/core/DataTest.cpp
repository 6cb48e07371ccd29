/*
 * Feeds the core helpers good and damaged input and pins down what comes back, from number and
 * text conversion through digests, binary values and files to settings, web addresses and XML. The
 * ways to fail differ, and callers rely on the difference: toInt() falls back to 0, the decoders
 * return an empty optional, and files and settings throw an Error that names the culprit. The
 * tests share no state, and many run through a table and print the entry that failed.
 */
#include "platform/core/Digests.h"
#include "platform/core/Formats.h"
#include "platform/core/Numbers.h"
#include "platform/core/SettingsFiles.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Numbers, AnyTextBecomesAnInteger) {
    // Fractions are cut towards zero, and text that is not a number as a whole gives 0, as do
    // infinities and 1e400, which is too large for a double. Larger finite numbers wrap at 2^32:
    // 4294967297 is 2^32 + 1 and gives 1, while 2147483648 is 2^31 and lands on the lowest int.
    const std::vector<std::pair<const char*, int>> cases{
        {"146.95", 146}, {"-3.9", -3}, {" +12 ", 12}, {"", 0},           {"12abc", 0},
        {"nan", 0},      {"inf", 0},   {"1e400", 0},  {"4294967297", 1}, {"2147483648", INT32_MIN},
        {"1e300", 0}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(toInt(text), expected) << text;
    }
}

TEST(Numbers, AreWrittenPlainOrGrouped) {
    EXPECT_EQ(numberText(25000), "25000");
    EXPECT_EQ(numberText(0.1), "0.1");
    // Points go in after every three digits from the right, and the sign does not count as a
    // digit. Each text must also parse back to its number.
    for (const auto& [number, text] : {std::pair{999, "999"}, {1000, "1.000"}, {-123456, "-123.456"}, {0, "0"}}) {
        EXPECT_EQ(groupedNumber(number), text);
        EXPECT_EQ(parseGroupedNumber(text), number);
    }
}

TEST(Strings, CountCharactersAndSurviveBrokenUtf8) {
    // The four characters take 2, 2, 3 and 4 bytes, so a cut by bytes would give a different text.
    EXPECT_EQ(firstCharacters("Жü€😀x", 4), "Жü€😀");
    // Four bad bytes stand between a and z, an overlong pair and a three-byte sequence that breaks
    // off after two. They leave two replacement marks, and the z that follows is not swallowed.
    EXPECT_EQ(decodeUtf8("a\xC0\xAF\xE2\x82z\xFF"), U"a\uFFFD\uFFFDz\uFFFD");
}

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(digestHex(Digest::Md5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digestHex(Digest::Sha1, "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The key comes first, then the message.
    EXPECT_EQ(hmacHex(Digest::Sha1, "Jefe", "what do ya want for nothing?"),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64Encode(plain), coded);
        EXPECT_EQ(base64Decode(coded), plain);
    }
    // A length that is no multiple of four, padding in the middle, nothing but padding, and a
    // character outside the alphabet. Each is refused as a whole, with no partial result.
    for (const char* broken : {"Zg=", "Z=g=", "====", "Zm9*"}) {
        EXPECT_EQ(base64Decode(broken), std::nullopt) << broken;
    }
}

TEST(Value, SurvivesItsBinaryFormAndRefusesDamage) {
    // Covers nesting and the kinds that are easily lost: a null in a list, a number beyond 32
    // bits, and bytes that are not valid text. The explicit length of 2 keeps the zero byte, at
    // which a plain literal would end.
    const Value value = Value::Record{{"list", Value::List{1, 2.5, "Ж", true, Value()}},
                                      {"time", std::int64_t{1'781'524'800'123}},
                                      {"bytes", Value::Bytes{std::string("\0\xFF", 2)}}};
    const std::string bytes = value.serialize();

    EXPECT_EQ(Value::deserialize(bytes), value);
    // Every shorter prefix must be refused, so a form that was cut off cannot pass for a smaller
    // value.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(Value::deserialize(bytes.substr(0, size)).has_value()) << size;
    }
    EXPECT_FALSE(Value::deserialize(std::string(1'000'000, '\x91')).has_value());
    EXPECT_FALSE(Value::deserialize("\xDD\xFF\xFF\xFF\xFF").has_value());
    // A parser that went one call deeper for each bracket, without a limit, would run out of stack
    // here.
    EXPECT_FALSE(Value::fromJson(std::string(1'000'000, '[')).has_value());
}

TEST(Files, NameWhatIsWrongAndStayInTheirFolder) {
    TestPlatform platform;
    const TemporaryFolder folder;
    folder.write("secret.txt", "secret");
    folder.write("shipped/texts/a.xml", "<a>\n<b></a>");
    // The root is the inner folder, so secret.txt exists but lies outside it. The refusals below
    // are therefore not due to a missing file.
    const Files files(platform.scheduler, folder / "shipped");

    // The leading data/ and the query after the question mark are dropped before the file is
    // looked up.
    EXPECT_EQ(files.read("data/texts/a.xml?noCache=1"), "<a>\n<b></a>");
    EXPECT_EQ(files.readStart("texts/a.xml", 4), "<a>\n");
    // The size is an upper limit: a shorter file is returned whole, without an error.
    EXPECT_EQ(files.readStart("texts/a.xml", 400), "<a>\n<b></a>");
    EXPECT_THROW(files.readStart("../secret.txt", 1), Error);
    EXPECT_THAT([&] { files.readXml("texts/a.xml"); }, ThrowsMessage<Error>(HasSubstr("texts/a.xml: line 2")));
    EXPECT_THROW(files.read("../secret.txt"), Error);
    EXPECT_THROW(files.read(folder / "secret.txt"), Error);

    // A failed load does not call its callback. The error comes out of the frame loop instead, so
    // whoever runs the frames has to expect it.
    const Handle load = files.load("gone.xml", [](const std::string&) { ADD_FAILURE(); });
    EXPECT_THAT([&] { platform.frames(1); }, ThrowsMessage<Error>(HasSubstr("gone.xml: No such file")));
}

TEST(Settings, ALaterFileReplacesOnlyWhatItNames) {
    Settings settings;
    // The root element is not part of a name, hence ads.on and not s.ads.on. The spaces around the
    // 7 do not keep it from being read as a number.
    settings.merge(XmlDocument::parse("<s><ads><on>false</on><id> 7 </id></ads></s>", "shipped"));
    settings.merge(XmlDocument::parse("<s><ads><on>true</on></ads></s>", "own"));

    EXPECT_TRUE(settings.flag("ads.on"));
    EXPECT_EQ(settings.number("ads.id"), 7);
    EXPECT_THAT([&] { settings.flag("ads.id"); }, ThrowsMessage<Error>(HasSubstr("ads.id must be true or false")));
    EXPECT_THAT([&] { settings.text("ads.key"); }, ThrowsMessage<Error>(HasSubstr("ads.key is missing")));
}

TEST(Settings, AFileGivesEachNameOnceAndNoDeeperThanASettingCanBe) {
    // A name counts as repeated by its full path, even when its group is opened twice. The path
    // from a to i has nine steps, one too many. The 5000-letter name is cut to NAME_IN_ERROR
    // characters, which keeps the message short.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"<s><ads><on>1</on><on>2</on></ads></s>", "own: ads.on is given twice"},
        {"<s><ads><on>1</on></ads><ads><on>2</on></ads></s>", "own: ads.on is given twice"},
        {"<s><a><b><c><d><e><f><g><h><i>1</i></h></g></f></e></d></c></b></a></s>",
         "own: a.b.c.d.e.f.g.h.i has more than 8 steps, more than any setting"},
        {"<s><" + std::string(5000, 'x') + "/><" + std::string(5000, 'x') + "/></s>",
         "own: " + std::string(Settings::NAME_IN_ERROR, 'x') + "... is given twice"}};
    for (const auto& [text, message] : refused) {
        Settings settings;
        EXPECT_THAT([&] { settings.merge(XmlDocument::parse(text, "own"), "own"); },
                    ThrowsMessage<Error>(testing::StrEq(message)));
        // A refused file leaves nothing behind, not even the first value, which was fine by
        // itself.
        EXPECT_TRUE(settings.names().empty());
    }

    Settings settings;
    // Opening a group twice is allowed as long as the full names differ. The names come back
    // sorted, not in file order.
    settings.merge(XmlDocument::parse("<s><ads><on>1</on></ads><ads><id>2</id></ads></s>", "own"));
    EXPECT_EQ(settings.names(), (std::vector<std::string>{"ads.id", "ads.on"}));
}

TEST(Settings, AWebAddressHasAHostAndNoSpaces) {
    // A port may be left empty after its colon, and an IPv6 host stands in brackets.
    for (const std::string address :
         {"http://a", "https://a.example/r?x=1#y", "http://127.0.0.1:9/", "http://[::1]:8080/r", "http://u:p@a:/"}) {
        EXPECT_TRUE(isWebAddress(address)) << address;
    }
    // A user name or a port does not stand in for a host, 65535 is the highest port, and control
    // characters are refused like spaces.
    for (const std::string address :
         {"", "local", "file:///etc/passwd", "javascript:x", "HTTP//a", "http://", "https:///r", "http://u@/r",
          "http://:80", "http://[::1", "http://[]:1", "http://[::1]x", "http://a:-1", "http://a:65536", "http://a:8o",
          "http://127.0.0.1:9/ x", "http://a\t/", "http://a/\x7F"}) {
        EXPECT_FALSE(isWebAddress(address)) << address;
    }
}

TEST(Xml, ADocumentParsedInPlaceReadsAsOneParsedFromACopy) {
    using namespace std::string_literals;
    // The s suffix keeps the zeros inside a literal, which would otherwise end the text early.
    for (const std::string& text : std::initializer_list<std::string>{
             "<a> x <b/>y<![CDATA[ z ]]></a>",
             // The parser stops at a zero, and reads the last character apart.
             "<a>x</a>\0<"s,
             "<a>x</a>\0"s,
             "<a>x</a><",
             "<a>x</a",
             "",
             "<a/",
             // Encodings other than UTF-8, which are converted, and a BOM.
             "\xff\xfe<\0a\0>\0x\0<\0/\0a\0>\0"s,
             "<?xml version='1.0' encoding='latin1'?><a>\xe9</a>",
             "\xef\xbb\xbf<a>x</a>",
         }) {
        const auto copied = XmlDocument::tryParse(text);
        const auto inPlace = XmlDocument::tryParseInPlace(text);
        // This has to stop the test: if only the copy had parsed, the next step would read the
        // root of an empty optional.
        ASSERT_EQ(inPlace.has_value(), copied.has_value()) << text;
        if (copied) {
            EXPECT_EQ(textOf(inPlace->root()), textOf(copied->root())) << text;
        }
    }
}

} // namespace
} // namespace brisvale::test
