#pragma once

#include "platform/core/Current.h"
#include "screens/popups/WebView.h"
#include "screens/tables/ClubSelectionList.h"

#include <map>
#include <typeindex>

namespace brisvale {

class Display;

/// What the menus keep from screen to screen, for an application or a test to own: the web view, the clubs to choose
/// from, and the tables and popups of which there is only one. It also has the display's layouts build the menus'
/// classes. Making it needs no textures. The display and the provider must outlive it.
class MenuServices final : public Current<MenuServices> {
public:
    MenuServices(Display& display, WebViewProvider& webViews);

    /// The one table or popup of that class, made at its first use.
    template <typename Type>
    std::shared_ptr<Type> single() {
        NodePtr& node = _singles[typeid(Type)];
        if (!node) {
            node = std::make_shared<Type>();
        }
        return std::static_pointer_cast<Type>(node);
    }

    WebView webView;
    /// The application connects `WebServiceManager::clubListLoaded` to its `setClubs`.
    ClubSelectionList clubSelection;

private:
    std::map<std::type_index, NodePtr> _singles;
};

} // namespace brisvale
