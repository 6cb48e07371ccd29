#pragma once

#include "kit/list/ListContainer.h"
#include "platform/display/TextField.h"

/// What the tables and their rows have in common.
namespace brisvale::table {

constexpr double ROW_HEIGHT = 80;
/// Where a list begins, below its table's header.
constexpr double LIST_TOP = 108;

std::shared_ptr<TextField> addHeader(Node& table, std::string_view textId, double x, double width, Align align);
/// The white ground of a row, with the line at its foot.
void addRowGround(Node& row, double width);
/// The highlight of the player's own row.
NodePtr addRowMarker(Node& row, double width);
/// Fills the box with "Fans of" and the club's name, and returns the name's field.
std::shared_ptr<TextField> addClubName(Node& row, const Rect& box, double size, const std::string& name);
/// Says that the service cannot be reached, over a button that reloads the tables. It is centred on `middle`.
void addErrorView(Node& layer, Point middle, std::string buttonName);
void addLoadingView(Node& layer, Point middle);

/// While the handle lives, rows fade as the list's edges cut into them. A list that is centred on a row would otherwise
/// begin and end with halved letters.
[[nodiscard]] Handle fadeRowsAtEdges(const ListContainer& list);

} // namespace brisvale::table
