"""Photographs every screen and popup at three window sizes in three languages, for a look at what the player sees.

    scripts/look [FOLDER]

The pictures go to FOLDER/SIZE_LANGUAGE/ (build/look/ if not given), named by the order of the walk. Each walk starts
from an empty data home: the first start with its tutorial, a run that ends in an advert and the result, and the menus
and their popups; then a game whose ranking service is out of reach, and a social login that is logged out again.
"""

import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVE = ROOT / "build/release/bin/brisvale-drive"
SIZES = ["1024x768", "1920x1080", "2400x1080"]
LANGUAGES = ["en", "de", "ru"]
# Shows the placeholder adverts, so that the banner and the interstitial are in the pictures too.
ADVERTS = "<settings><ads><placeholders>true</placeholders></ads></settings>"
NOWHERE = "http://127.0.0.1:1/ranking"


class Walk:
    """One run of the driven game, which answers each command with the state after it."""

    def __init__(self, folder, size, language, home, options=()):
        self.folder = folder
        self.width, self.height = map(int, size.split("x"))
        command = [DRIVE, "--data-home", home, "--size", size, "--language", language, *options]
        self.game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.state = {}
        self.mistakes = []

    def send(self, *commands):
        for command in commands:
            self.game.stdin.write(command + "\n")
            self.game.stdin.flush()
            answer = json.loads(self.game.stdout.readline())
            if "error" in answer:
                self.mistakes.append(f"{command}: {answer['error']}")
            else:
                self.state = answer
        return self.state

    def shot(self, name, *commands):
        self.send(*commands, f"shot {self.folder / name}.png")

    def offers(self, button):
        return button in self.state.get("buttons", {})

    def swipe(self, x1, y1, x2, y2):
        """In parts of the window, so that the gesture lands in the same place at every size."""
        w, h = self.width, self.height
        return f"swipe {x1 * w:.0f} {y1 * h:.0f} {x2 * w:.0f} {y2 * h:.0f}"

    def gesture(self, hint):
        """What the tutorial's hint asks for; empty where running on is enough."""
        tap = f"tap {self.width // 2} {self.height // 2}"
        runner = self.state.get("runner") or {}
        on_the_floor = runner.get("y", 0) + runner.get("h", 0) >= 1360
        return {"Jump": tap, "doubleJump": tap,
                "jumpDown": tap if on_the_floor else self.swipe(0.5, 0.3, 0.5, 0.7),
                "boost": self.swipe(0.3, 0.5, 0.7, 0.5), "dashThrough": self.swipe(0.3, 0.5, 0.7, 0.5),
                "special2": self.swipe(0.5, 0.7, 0.5, 0.3), "special1": self.swipe(0.7, 0.5, 0.3, 0.5)}.get(hint, "")

    def finish(self):
        self.game.stdin.close()
        self.game.wait()
        return self.mistakes


def first_start(walk):
    walk.shot("01_title", "frames 40")
    walk.shot("02_login", "frames 300", "settle")
    walk.shot("03_partner", "press partnerLogin", "frames 30")
    walk.shot("04_partner_refused", "press LoginInput", "type nobody", "press PWInput", "type wrong",
              "press btnLogin", "settle", "frames 30")
    walk.send("press btnClose", "frames 30")
    walk.shot("05_social", "press socialLogin", "frames 30")
    walk.send("press socialCancel", "frames 30")
    walk.shot("06_name", "press input", "type Ada", "frames 5")
    walk.shot("07_main", "key enter", "settle", "frames 90")
    walk.shot("08_settings", "press settings", "frames 40")
    walk.shot("09_privacy", "press privacy", "frames 40", "settle", "frames 10")
    walk.shot("10_privacy_scrolled", walk.swipe(0.5, 0.65, 0.5, 0.3), "frames 30")
    walk.send("press closePage", "frames 40")
    walk.shot("11_terms", "press terms", "frames 40", "settle", "frames 10")
    walk.send("press closePage", "frames 40")
    walk.shot("12_legal_notice", "press legalNotice", "frames 40", "settle", "frames 10")
    walk.send("press closePage", "frames 40")
    walk.shot("13_help", "press help", "frames 60")
    walk.shot("14_help_controls", "press BtnControlHelp_HelpScreen", "frames 30")
    walk.shot("15_help_specials", "press BtnSpecialHelp_HelpScreen", "frames 30")
    walk.shot("16_credits", "press BtnCredits_HelptScreen", "frames 60")
    walk.send("press BtnMainScreen_CreditScreen", "frames 60")
    walk.shot("17_clubs", "press chooseClub", "frames 40", "settle")
    walk.shot("18_club_chosen", "press club2", "frames 40", "settle", "frames 60")
    walk.shot("19_link_account", "press linkAccount", "frames 40")
    walk.send("press btnClose", "frames 30")
    walk.shot("20_rating", "press rate", "frames 40")
    walk.send("press btnLater", "frames 30")
    walk.shot("21_trophies", "press trophies", "frames 40", "settle", "frames 20")
    walk.send("press close", "frames 30")
    walk.shot("22_rankings", "press rankings", "frames 40", "settle", "frames 30")
    walk.shot("23_rankings_last_season", "press lastSeason", "frames 40", "settle", "frames 30")
    walk.send("press home", "frames 60")
    walk.shot("24_intro", "press quickStart", "frames 120")
    walk.shot("25_intro_later", "frames 600")
    walk.send("press BtnSkip_GameScreen", "frames 90")
    follow_the_tutorial(walk)
    walk.shot("27_running", "frames 120")
    walk.shot("28_pause", "press BtnPause_GameScreen", "frames 30")
    walk.shot("29_leave_from_pause", "key back", "frames 30")
    walk.send("press btnNo", "frames 30", "press BtnUnPause_GameScreen", "frames 60")
    walk.send("press BtnPause_GameScreen", "frames 30", "press BtnSurrender_GameScreen")
    for _ in range(30):
        if walk.send("frames 30")["screen"] != "game":
            break
    walk.shot("30_interstitial", "frames 5")
    if walk.offers("close"):
        walk.send("press close", "frames 10")
    walk.shot("31_result_counting", "frames 60")
    walk.shot("32_result", "frames 600", "settle", "frames 60")
    walk.shot("33_share", "press share", "frames 30")
    walk.shot("34_shared", "press socialShare", "frames 60", "settle", "frames 60")
    walk.shot("35_main_after_a_run", "press BtnMainMenu_ResultScreen", "frames 60", "settle", "frames 30")
    walk.shot("36_leave", "key back", "frames 30")
    walk.send("press btnNo", "frames 30")
    walk.shot("37_rankings_after_a_run", "press rankings", "frames 40", "settle", "frames 30")
    walk.shot("38_rankings_by_top_run", "press byTopRun", "frames 20", "settle", "frames 30")


def follow_the_tutorial(walk):
    seen = []
    # About eighty seconds of the game's time, twice what the tutorial takes.
    for _ in range(250):
        if (walk.state.get("runner") or {}).get("distance"):
            return
        hint = walk.state.get("tutorial") or ""
        if hint and hint not in seen:
            seen.append(hint)
            walk.shot(f"26_tutorial_{len(seen):02d}_{hint}")
        if gesture := walk.gesture(hint):
            walk.send(gesture)
        walk.send("frames 20")


def without_the_service(walk):
    walk.shot("40_main_without_service", "frames 300", "settle", "press input", "type Bo", "key enter", "settle",
              "frames 60", "settle", "frames 30")
    walk.shot("41_rankings_without_service", "press rankings", "frames 30", "settle", "frames 60")


def social_login_and_logout(walk):
    walk.send("frames 300", "settle", "press socialLogin", "frames 30", "press socialName", "type Cy",
              "press socialLogin", "frames 30", "settle", "frames 60", "settle")
    walk.shot("50_main_social_login", "frames 30")
    walk.shot("51_logged_out", "press logout", "frames 30", "settle", "frames 400", "settle")


def photograph(out, size, language):
    folder = out / f"{size}_{language}"
    folder.mkdir(parents=True, exist_ok=True)
    mistakes = []
    with tempfile.TemporaryDirectory() as scratch:
        adverts = Path(scratch) / "adverts.xml"
        adverts.write_text(ADVERTS)
        for name, walk_through, options in [("first", first_start, ["--settings", adverts]),
                                            ("down", without_the_service, ["--ranking-url", NOWHERE]),
                                            ("social", social_login_and_logout, [])]:
            home = Path(scratch) / name
            home.mkdir()
            walk = Walk(folder, size, language, home, options)
            walk_through(walk)
            mistakes += [f"{size} {language}: {mistake}" for mistake in walk.finish()]
    return mistakes


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/look").resolve()
    subprocess.run([ROOT / "scripts/build", "brisvale-drive"], check=True)
    # A walk is one process on one core; three at a time leave room for the rest of the machine.
    with ThreadPoolExecutor(max_workers=3) as pool:
        results = pool.map(lambda pair: photograph(out, *pair), [(s, l) for s in SIZES for l in LANGUAGES])
        mistakes = [mistake for result in results for mistake in result]
    print("\n".join(mistakes) or f"The pictures are in {out}.")
    return 1 if mistakes else 0


if __name__ == "__main__":
    sys.exit(main())
