#pragma once

#include "platform/display/Node.h"

namespace brisvale {

class ListContainer;

/// The owner's side of a list that comes in pages.
class IListReloadHandler {
public:
    virtual ~IListReloadHandler() = default;

    /// For the owner's own use; the list never calls it.
    virtual void setListInstance(std::shared_ptr<ListContainer> list) = 0;
    /// True when the page above the first row has been asked for. Its rows go to `addTopItems` later.
    virtual bool loadTop(const std::vector<NodePtr>& items) = 0;
    /// True when the page below the last row has been asked for. Its rows go to `addBottomItems` later.
    virtual bool loadBottom(const std::vector<NodePtr>& items) = 0;
    /// A new row to show while the page loads.
    virtual NodePtr getLoadingItem() = 0;
};

} // namespace brisvale
