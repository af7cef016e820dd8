// The table of the window's commands holds together: every row names one
// control of its own, sits in a menu the table has, and runs a handler.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form/commands.h"
#include "form/form1.h"

namespace kvadrilon::testing {
namespace {

TEST(CommandTable, EveryRowNamesOneControlOfItsOwnInAMenuOfTheTable) {
    std::set<std::string> names, menus;
    for (const FormMenu& menu : FormMenus()) {
        EXPECT_TRUE(names.insert(menu.Name).second) << menu.Name;
        // A menu opens from the bar or from a menu listed before it.
        if (menu.Parent) EXPECT_TRUE(menus.count(menu.Parent)) << menu.Name;
        menus.insert(menu.Name);
        EXPECT_NE(menu.Control, nullptr) << menu.Name;
    }
    for (const FormCommand& command : FormCommands()) {
        EXPECT_TRUE(names.insert(command.Name).second) << command.Name;
        EXPECT_NE(command.Handler, nullptr) << command.Name;
        EXPECT_NE(command.Item == nullptr, command.Button == nullptr) << command.Name;
        EXPECT_EQ(command.Menu != nullptr, command.Item != nullptr) << command.Name;
        if (command.Menu) EXPECT_TRUE(menus.count(command.Menu)) << command.Name;
        EXPECT_NE(std::string(command.Caption), "") << command.Name;
    }
}

}  // namespace
}  // namespace kvadrilon::testing
