#include "standins/web/WebStandIns.h"

#include "platform/core/Digests.h"
#include "platform/core/Strings.h"
#include "standins/web/LocalServices.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace brisvale::standins {
namespace {

using namespace testing;

constexpr const char* REGISTRATION = "/community/login/registrieren/?gomobile=1";

class Web : public Test, public test::TestPlatform {
protected:
    HttpResponse send(HttpRequest request) {
        HttpResponse response;
        const Handle pending = http.send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
        settle();
        return response;
    }

    HttpResponse ranking(const std::string& path) { return send({.url = web.rankingUrl() + path}); }

    HttpResponse post(const std::string& path, HttpHeaders headers, std::string body = {}) {
        return send({web.partnerUrl() + path, "POST", std::move(headers), std::move(body)});
    }

    std::string sign(const std::string& text) {
        return hmacHex(Digest::Sha1, settings.text("partner.signingKey"), text);
    }

    HttpResponse auth(const std::string& signedTime, const std::string& sentTime) {
        return post("/AUTH/42/" + sign("42brisvale" + settings.text("partner.accountPassword") + signedTime) + ".xml",
                    {{"clienttime", sentTime}});
    }

    std::string token() { return split(split(auth(TIME, TIME).body, "<accessToken>").at(1), "<").at(0); }

    std::string passphrase(const std::string& password) {
        return digestHex(Digest::Md5, "mira-" + password + settings.text("partner.passphraseSuffix"));
    }

    HttpResponse feed(const std::string& token, const std::string& password, const std::string& signedSalt = "7") {
        const std::string text =
            fmt::format("login=mira;passphrase={};facebookid=;firstname=;lastname=;loginmode=0;salt={}",
                        passphrase(password), signedSalt);
        return post("/FEED/42/154/Login/mira/Passphrase/" + passphrase(password) +
                        "/FaceBookId/NIL/Firstname/NIL/Lastname/NIL/LoginMode/0/Salt/7.xml",
                    {{"querytoken", sign(token + "154" + text)}});
    }

    static constexpr const char* TIME = "15.06.2026 12:00:00";
    test::TemporaryFolder home;
    WebStandIns web{settings, clock, DataHome(home.path())};
};

TEST_F(Web, ABadRankingRequestGetsA4xxAndChangesNothing) {
    ranking("/login?socialid=a&socialorigin=device&displayname=Ann");
    ranking("/club?clubId=3&userId=1");
    const auto state = [&] {
        return ranking("/clubtabelle").body + ranking("/fameranking").body +
               ranking("/login?socialid=a&socialorigin=device&displayname=Ann").body;
    };
    const std::string before = state();
    const std::vector<std::pair<std::string, int>> cases{
        {"/nothing", 404},
        {"/x/clublist", 404},
        {"/" + std::string(20'000, 'a'), 414},
        {"/clubtabelle?season=next", 400},
        {"/login?socialorigin=device&displayname=Bo", 400},
        {"/login?socialid=b&socialorigin=mars&displayname=Bo", 400},
        {"/login?socialid=b&socialorigin=fb&displayname=B%00o", 400},
        {"/login?socialid=b&socialorigin=fb&displayname=%FF", 400},
        {"/login?socialid=b&socialorigin=fb&displayname=" + std::string(201, 'b'), 400},
        {"/club?clubId=19&userId=1", 404},
        {"/club?clubId=1&userId=1%20OR%201=1", 400},
        {"/result?userId=2&distance=1&fame=1", 404},
        {"/result?userId=-1&distance=1&fame=1", 400},
        {"/result?userId=1&distance=1&fame=-5", 400},
        {"/result?userId=1&distance=1&fame=2147483648", 400},
        {"/result?userId=1&distance=NaN&fame=5", 400},
        {"/linkaccount?newsocialid=b&newsocialorigin=fb&userdbid=2", 404},
        {"/fameranking?offset=0", 400},
        {"/bestfameranking?count=-1", 400},
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(ranking(path).status, status) << path.substr(0, 80);
    }
    EXPECT_EQ(post("/QuorvikServlet/result?userId=1&distance=1&fame=1", {}).status, 405);
    EXPECT_EQ(state(), before);
    EXPECT_THAT(ranking("/login?socialid=b&socialorigin=fb&displayname=Bo").body, HasSubstr("<id>2</id>"));
}

TEST_F(Web, SumsStopAtTheLargestNumberAndEqualScoresKeepDistinctRanks) {
    for (const char* id : {"1", "2"}) {
        ranking(fmt::format("/login?socialid={0}&socialorigin=fb&displayname=P{0}", id));
        ranking(fmt::format("/club?clubId=3&userId={}", id));
        ranking(fmt::format("/result?userId={}&distance=1&fame=2147483647", id));
        ranking(fmt::format("/result?userId={}&distance=1&fame=9", id));
    }
    EXPECT_THAT(ranking("/clubtabelle").body, HasSubstr("<points>2147483647<"));
    EXPECT_THAT(
        ranking("/fameranking?socialid=2&socialorigin=fb&count=1").body,
        AllOf(HasSubstr("<total>2<"), HasSubstr("<rang>2<"), HasSubstr("<name>P2<"), HasSubstr("<fame>2147483647<")));
}

TEST_F(Web, TheSeasonBeforeJanuaryIsDecember) {
    clock.setEpochMs(1'798'761'600'000);
    EXPECT_THAT(ranking("/clubtabelle").body, HasSubstr("01/2027"));
    EXPECT_THAT(ranking("/clubtabelle?season=last").body, HasSubstr("12/2026"));
}

TEST_F(Web, ThePartnerChecksBothSignaturesAndThePassphrase) {
    web.accounts().add({"mira", "sesame", "Mira"});
    EXPECT_EQ(auth(TIME, "15.06.2026 12:00:01").status, 403);
    EXPECT_EQ(auth("noon", "noon").status, 400);
    EXPECT_EQ(post("/FEED/42/154/Login/mira.xml", {}).status, 400);
    EXPECT_EQ(feed("", "sesame").status, 403);
    EXPECT_EQ(feed(token(), "sesame", "8").status, 403);
    EXPECT_THAT(feed(token(), "barley").body, HasSubstr("<status>1<"));

    const std::string used = token();
    EXPECT_THAT(feed(used, "sesame").body, HasSubstr("<nickname>Mira<"));
    EXPECT_EQ(feed(used, "sesame").status, 403);
    const std::string stale = token();
    clock.advance(11 * 60 * 1000);
    EXPECT_EQ(feed(stale, "sesame").status, 403);
}

TEST_F(Web, RegistrationMakesAnAccountAndKeepsNoSecretInTheClear) {
    EXPECT_THAT(send({.url = web.partnerUrl() + REGISTRATION}).body, HasSubstr("<form"));
    EXPECT_EQ(post(REGISTRATION, {}, "login=mira&nickname=Mira&password=").status, 400);
    EXPECT_EQ(post(REGISTRATION, {}, "login=mira&nickname=Mira+V&password=open+sesame%21").status, 200);
    EXPECT_EQ(post(REGISTRATION, {}, "login=mira&nickname=Eve&password=mine").status, 409);
    EXPECT_EQ(post(REGISTRATION, {}, "login=eve&nickname=Mira+V&password=mine").status, 409);
    EXPECT_THAT(feed(token(), "open sesame!").body, HasSubstr("<nickname>Mira V<"));

    std::string saved;
    for (const auto& file : std::filesystem::directory_iterator(home.path())) {
        saved += readFile(file.path());
    }
    EXPECT_TRUE(contains(saved, "Mira V"));
    EXPECT_FALSE(contains(saved, "sesame"));
    EXPECT_FALSE(contains(saved, passphrase("open sesame!")));
}

TEST_F(Web, TheLegalPagesSayThatTheyAreLocal) {
    for (const char* page :
         {"android_brisvale_impressum", "android_brisvale_datenschutz", "ios_brisvale_nutzungsbedingungen"}) {
        EXPECT_THAT(send({.url = web.partnerUrl() + "/mobil/" + page}).body, HasSubstr("Local stand-in")) << page;
    }
    EXPECT_EQ(send({.url = web.partnerUrl() + "/"}).status, 404);
}

TEST_F(Web, ASecondGameGetsItsOwnPortAndTheSameData) {
    ranking("/login?socialid=a&socialorigin=device&displayname=Ann");
    settings.set("partner.server", "http://partner.example");
    const LocalServices second(settings, clock, DataHome(home.path()));

    EXPECT_EQ(settings.text("partner.server"), "http://partner.example");
    EXPECT_EQ(settings.text("partner.site"), second.standIns()->partnerUrl());
    EXPECT_NE(settings.text("ranking.url"), web.rankingUrl());
    EXPECT_THAT(
        send({.url = settings.text("ranking.url") + "/login?socialid=a&socialorigin=device&displayname=X"}).body,
        HasSubstr("<name>Ann<"));
    EXPECT_EQ(LocalServices(settings, clock, DataHome(home.path())).standIns(), nullptr)
        << "no setting is local any more";
}

TEST_F(Web, APortInUseIsAnError) {
    const int port = std::stoi(split(web.partnerUrl(), ":").back());
    EXPECT_THAT([&] { WebStandIns(settings, clock, {}, HttpServer::LOOPBACK, port); },
                ThrowsMessage<Error>(HasSubstr(std::to_string(port))));
}

} // namespace
} // namespace brisvale::standins
