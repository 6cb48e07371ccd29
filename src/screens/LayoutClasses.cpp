/*
 * Ties the class names that layouts use to the C++ types, so that a part of a layout is built as
 * the class with the behaviour and not as a plain clip.
 */
#include "screens/LayoutClasses.h"

#include "platform/display/Layouts.h"
#include "screens/LoadingOverlay.h"
#include "screens/PopUp.h"
#include "screens/SplashExtender.h"
#include "screens/buttons/BtnBaseClickSound.h"
#include "screens/buttons/BtnChangeTeam.h"
#include "screens/buttons/BtnCredit.h"
#include "screens/buttons/BtnLogin.h"
#include "screens/buttons/BtnLogout.h"
#include "screens/buttons/BtnMainMenu.h"
#include "screens/buttons/BtnOnOff.h"
#include "screens/buttons/BtnOpenClubSelection.h"
#include "screens/buttons/BtnPlayAgain.h"
#include "screens/buttons/BtnPlayWithoutTeam.h"
#include "screens/buttons/BtnQuickStart.h"
#include "screens/buttons/BtnReconnect.h"
#include "screens/buttons/BtnSound.h"
#include "screens/buttons/BtnSurrender.h"
#include "screens/buttons/BtnSurrenderYes.h"
#include "screens/buttons/ChooseTeamPopup.h"
#include "screens/login/LoginPopUp.h"
#include "screens/login/LoginPopUpHighScore.h"

namespace brisvale {

// Call this before building a layout that uses one of these names. Screens depend on it when they
// ask for a typed part: `GameScreen`, for one, fetches its pause popup as `PopUp` and its overlay
// as `LoadingOverlay`.
void registerLayoutClasses(Layouts& layouts) {
    // Each string repeats the name of its type, but the compiler does not compare the two: a
    // misspelt string still builds. When a class is renamed, its string has to go on matching the
    // layouts.
    layouts.registerClass<BtnBaseClickSound>("BtnBaseClickSound");
    layouts.registerClass<BtnChangeTeam>("BtnChangeTeam");
    layouts.registerClass<BtnCredit>("BtnCredit");
    layouts.registerClass<BtnLogin>("BtnLogin");
    layouts.registerClass<BtnLogout>("BtnLogout");
    layouts.registerClass<BtnMainMenu>("BtnMainMenu");
    layouts.registerClass<BtnOnOff>("BtnOnOff");
    layouts.registerClass<BtnOpenClubSelection>("BtnOpenClubSelection");
    layouts.registerClass<BtnPlayAgain>("BtnPlayAgain");
    layouts.registerClass<BtnPlayWithoutTeam>("BtnPlayWithoutTeam");
    layouts.registerClass<BtnQuickStart>("BtnQuickStart");
    layouts.registerClass<BtnReconnect>("BtnReconnect");
    layouts.registerClass<BtnSound>("BtnSound");
    layouts.registerClass<BtnSurrender>("BtnSurrender");
    layouts.registerClass<BtnSurrenderYes>("BtnSurrenderYes");
    layouts.registerClass<ChooseTeamPopup>("ChooseTeamPopup");
    layouts.registerClass<LoadingOverlay>("LoadingOverlay");
    layouts.registerClass<PopUp>("PopUp");
    layouts.registerClass<SplashExtender>("SplashExtender");
    // The layouts can build this form by name, though `LaunchIntro` creates its own in code.
    layouts.registerClass<LoginPopUp>("LoginPopUp");
    layouts.registerClass<LoginPopUpHighScore>("LoginPopUpHighScore");
}

} // namespace brisvale
