/*
 * Serves the partner's web pages as HTML built from constant text. The exact path decides whether
 * a request goes to the registration form or to one of the legal pages, and both end in the same
 * frame with one title, style sheet and body. The accounts object passed in by the caller is the
 * only state touched, and only a posted registration adds to it. A `Refusal` while registering
 * becomes the form again with its message, whereas an unknown path or a wrong method is left to
 * the caller.
 */
#include "standins/web/partner/PartnerSite.h"

#include "standins/web/partner/PartnerAccounts.h"

#include <algorithm>
#include <array>

namespace brisvale::standins {
namespace {

// No page repeats anything from a request, so nothing here needs escaping.

constexpr std::string_view STYLE = R"(
  body { margin: 0; background: #FFF6E3; color: #1E2230; font: 20px/1.4 Calibri, Carlito, sans-serif; }
  h1 { margin: 0; padding: 4px 32px 8px; color: #A32018; font-size: 32px; }
  h2 { margin: 20px 0 4px; color: #A32018; font-size: 24px; }
  p, ul { margin: 8px 0; }
  .local { margin: 0; padding: 6px 32px; background: #FFD23F; font-size: 17px; font-weight: bold; }
  .text { max-width: 900px; padding: 8px 32px 16px; }
  .problem { color: #A32018; font-weight: bold; }
  label { display: block; margin: 14px 0; font-weight: bold; }
  input, button { display: block; padding: 8px 14px; border: 3px solid #1E2230; border-radius: 12px; font: inherit; }
  button { background: #3FA34D; color: #FFFFFF; font-weight: bold; }
)";

constexpr std::string_view IMPRINT = R"(
  <p>Brisvale is a game about a toucan, a cup and a great many football fans.</p>
  <p>In this build no publisher stands behind these pages. They come from a stand-in for the partner Quorvik, which is
  part of the game's own software, so there is no company, address or register entry to name. Whoever publishes the
  game puts their own notice here.</p>
  <p>All clubs and sponsors in the game are invented.</p>
)";

// Each item tells what other code stores or logs, so a change to that data needs a change to this
// text as well.
constexpr std::string_view PRIVACY = R"(
  <p>With the settings that it is shipped with, this build sends nothing off your machine. It keeps the following in
  its data folder, and deleting that folder erases all of it.</p>
  <h2>The game</h2>
  <ul>
    <li>A random device id, and your last login: name, id and club.</li>
    <li>Your settings, best distance and achievements, whether you have played the tutorial, how often you have
    started and played the game and whether you have rated it, the day of your last share, and the clubs and seasons that you
    scored in.</li>
    <li>After a social login, the profile made from the name that you typed, until you log out.</li>
  </ul>
  <h2>The ranking service</h2>
  <ul>
    <li>Your name, the ids under which you log in, your club and your longest distance.</li>
    <li>Your fame and best run of each month. Everybody who uses the same service sees these with your name.</li>
  </ul>
  <h2>The partner service</h2>
  <ul>
    <li>If you register: your login, your nickname and a salted hash that checks your password, and a social network
    id if one was given. The password itself is never stored.</li>
  </ul>
  <h2>What is not kept</h2>
  <p>Analytics events, push tags and shared posts are only lines in the game's log.</p>
  <p>If the game was pointed at services on another machine, their data lies there, with whoever runs them.</p>
)";

// The season described here is the calendar month in UTC that `Season` counts, and the two have to
// stay in step.
constexpr std::string_view TERMS = R"(
  <p>This build is for playing and testing. No contract is made here, and nothing costs money.</p>
  <ul>
    <li>An account made here exists only in this stand-in and opens nothing anywhere else. Do not give it a password
    that you use elsewhere.</li>
    <li>Fame has no value. Each calendar month (UTC) is a season, and its tables start from nothing.</li>
    <li>The ranking service believes whoever can reach it, so its tables prove nothing.</li>
    <li>Choose a name that you would be happy to hear sung on the terraces.</li>
  </ul>
)";

// Without an `action` the browser posts to the address that it loaded the form from, which leads
// back to `registration`. The input names must match the fields read there. `maxlength` and
// `required` are applied by the browser alone, so a refusal can still follow a post.
constexpr std::string_view REGISTRATION_FORM = R"(
  <p>The account is kept by this stand-in alone. Do not use a password that you use elsewhere.</p>
  <form method="post">
    <label>Login <input name="login" maxlength="200" required autofocus></label>
    <label>Nickname, as the rankings show it <input name="nickname" maxlength="200" required></label>
    <label>Password <input name="password" type="password" maxlength="200" autocomplete="new-password" required></label>
    <button>Register</button>
  </form>
)";

// The views point at string constants, which live as long as the program, so nothing is copied or
// owned.
struct LegalPage {
    std::string_view path;
    std::string_view title;
    std::string_view text;
};

// The size has to match the entries. A number that is too small does not compile, but one that is
// too large adds an entry with an empty path, title and text.
constexpr std::array<LegalPage, 3> LEGAL_PAGES{{
    {"/mobil/android_brisvale_impressum", "Legal notice", IMPRINT},
    {"/mobil/android_brisvale_datenschutz", "Privacy", PRIVACY},
    {"/mobil/ios_brisvale_nutzungsbedingungen", "Terms of Service", TERMS},
}};

// Both strings go into the frame as they are, so they must be finished HTML. `status` is for pages
// that report a problem and still have a body to show.
Reply page(std::string_view title, std::string_view text, int status = 200) {
    // This is a format string, so a literal brace added to it must be doubled. {0} appears twice:
    // in the browser's title and in the heading.
    constexpr std::string_view FRAME = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0}</title>
<style>{1}</style>
</head>
<body>
<h1>{0}</h1>
<p class="local">Local stand-in: this is not the partner's web site.</p>
<div class="text">{2}</div>
</body>
</html>
)";
    // The braces in `STYLE` need no doubling, because an argument's text is not parsed for
    // placeholders.
    return {status, Reply::HTML, fmt::format(FRAME, title, STYLE, text)};
}

// GET shows the empty form and POST tries to make the account, both under the same path.
Reply registration(const Request& request, PartnerAccounts& accounts) {
    if (request.method() == "GET") {
        return page("Register", REGISTRATION_FORM);
    }
    // This stands outside the `try`, so a wrong method reaches the caller as a `Refusal` and is
    // not shown as a problem with the form.
    request.requireMethod("POST");
    try {
        // The values are matched by position: login, password, nickname, which is not the order of
        // the inputs in the form. A `Refusal` from reading a field is shown just like one from
        // `add`.
        accounts.add({request.raw("login"), request.raw("password"), request.raw("nickname")});
    } catch (const Refusal& refusal) {
        // The reply keeps the refusal's status, so a client can tell the failure from the first
        // view of the form. The form is constant text, so it comes back empty and the user types
        // everything again.
        return page("Register", fmt::format(R"(<p class="problem">{}</p>{})", refusal.what(), REGISTRATION_FORM),
                    refusal.status());
    }
    return page("Welcome", "<p>Your account is ready. Go back to the game and log in with it.</p>");
}

} // namespace

Reply answerPartnerSite(const Request& request, PartnerAccounts& accounts) {
    if (request.path() == "/community/login/registrieren/") {
        return registration(request, accounts);
    }
    // The whole path is compared, so a longer path that merely starts with one of these is not
    // found.
    const auto* legal = std::ranges::find(LEGAL_PAGES, request.path(), &LegalPage::path);
    if (legal == LEGAL_PAGES.end()) {
        throw Refusal(Refusal::NOT_FOUND, "there is no such page");
    }
    // The path is checked first, so a POST to an unknown page is reported as not found and not as
    // a wrong method.
    request.requireMethod("GET");
    return page(legal->title, legal->text);
}

} // namespace brisvale::standins
