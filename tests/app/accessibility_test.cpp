// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's view of the main window and its dialogs: every control has
// a name, a field the label a person reads beside or above it, a button its
// caption; frames and lines are passed over.
#include "app/app_state.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::map<int, std::string>;

// The controls' own nodes (depth 1) by control ID. An ID two controls share
// (the line above "Total" and the "Fax/Misc" label) keeps the first.
Names ControlNames(const std::vector<AccessibleNode>& tree) {
    Names names;
    for (const AccessibleNode& node : tree) {
        // Depth 1 leaves out the window itself and the parts inside a control, such as a combo's
        // edit; nodes with a negative ID cannot be looked up by one.
        if (node.depth == 1 && node.controlId >= 0) {
            // emplace leaves an existing entry alone, which is what lets the first of two controls
            // with one ID win; an assignment would keep the last.
            names.emplace(node.controlId, node.name);
        }
    }
    return names;
}

// Each of the window's own nodes that a reader stops at has a name; the others are frames and lines.
void ExpectEveryControlNamed(const std::vector<AccessibleNode>& tree) {
    const std::set<std::string> spoken = {"Button",     "EditableText", "ComboBox",    "List",
                                          "StaticText", "CheckBox",     "RadioButton", "StatusBar"};
    ASSERT_FALSE(tree.empty());
    for (const AccessibleNode& node : tree) {
        if (node.depth != 1) {
            continue;
        }
        if (spoken.count(node.role) != 0) {
            EXPECT_FALSE(node.name.empty()) << node.role << " " << node.controlId << " has no name";
        } else {
            EXPECT_TRUE(node.role == "Separator" || node.role == "Grouping") << node.role << " " << node.controlId;
        }
    }
}

class Accessibility : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1)});
        WriteOrders({MakeOrder(1, "Drill bits")});
        Start();
    }

    // Opens a dialog with the main window's button and reads its tree while it is up.
    std::vector<AccessibleNode> DialogTree(int button, const char* templateName, int cancel) {
        std::vector<AccessibleNode> tree;
        // The action must be set before the click that opens the dialog. It fills the local tree
        // by reference, so it has to run before this function returns.
        SetNextDialogAction(templateName, [&](HWND dialog) {
            // The tree is read before the cancel click, because the controls are gone once the
            // dialog closes.
            tree = AccessibleTreeOf(dialog);
            ClickDialogButton(dialog, cancel);
        });
        UserClick(Item(button));
        // An EXPECT, since a fatal assertion cannot be used in a function that returns a value.
        EXPECT_EQ(UnansweredDialogs(), 0);
        return tree;
    }
};

TEST_F(Accessibility, MainWindowFieldsCarryTheirLabelsAndButtonsTheirCaptions) {
    const std::vector<AccessibleNode> tree = AccessibleTreeOf(Main());
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.front().name, "Vantrel");
    EXPECT_EQ(tree.front().role, "Window") << "a frame, not a filler";
    ExpectEveryControlNamed(tree);
    const Names names = ControlNames(tree);
    const std::vector<std::pair<int, const char*>> expected = {
        {IDC_COMPANYLIST, "Companies"},
        {IDC_NEWCOMPANY, "New"},
        {IDC_COMPANYNAME, "Company"},
        {IDC_CONTACT, "Contact"},
        {IDC_CONTACTEXT, "Contact extension"},
        {IDC_ADDRESS1, "Address1"},
        {IDC_ADDRESS2, "Address2"},
        {IDC_CITY, "City"},
        {IDC_STATE, "State"},
        {IDC_ZIP, "Zip"},
        {IDC_RMAADDRESS1, "RM Adr1"},
        {IDC_RMAADDRESS2, "RM Adr2"},
        {IDC_ORDERPHONE, "Phone - Order"},
        {IDC_SERVICEPHONE, "Phone - Customer Svc"},
        {IDC_SUPPORTPHONE, "Phone - Tech Support"},
        {IDC_FAXPHONE, "Fax/Misc"},
        // A dial button has no caption: it goes by what it does.
        {IDC_DIALORDER, "Dial Phone - Order"},
        {IDC_DIALSERVICE, "Dial Phone - Customer Svc"},
        {IDC_DIALSUPPORT, "Dial Phone - Tech Support"},
        {IDC_DIALFAX, "Dial Fax/Misc"},
        {IDC_CUSTOMERNUMBER, "Cust #"},
        {IDC_COMPANYNOTES, "Company Notes"},
        {IDC_ORDERLIST, "Orders"},
        {IDC_DESCRIPTION, "Order Desc"},
        {IDC_ORDERNUMBER, "Order #"},
        {IDC_RMANUMBER, "RMA #"},
        {IDC_ORDERDATE, "Order Date"},
        {IDC_SHIPDATE, "Ship Date"},
        {IDC_ARRIVEDON, "Arrived On"},
        {IDC_INVOICENUMBER, "Invoice #"},
        {IDC_PONUMBER, "PO #"},
        {IDC_SHIPVIA, "Ship Via"},
        {IDC_SHIPNUMBER, "Ship #"},
        {IDC_STATUS, "Status"},
        {IDC_PAYBY, "Paymnt By"},
        {IDC_ORDERCOST, "Order Cost"},
        {IDC_SHIPCOST, "Ship Cost"},
        {IDC_TAX, "Tax"},
        {IDC_TAXGUESS, "Guess the tax"},
        {IDC_MISC, "Misc"},
        {IDC_TOTAL, "Total"},
        {IDC_ORDERNOTES, "Order Notes"},
        {IDC_HELP, "Help"},
        {IDC_ENVELOPE, "Envelope"},
        {IDC_LABEL, "Label"},
        {IDC_MEMO, "Memo..."},
        {IDC_REPORTS, "Reports"},
        {IDC_SETUP, "Setup..."},
        {IDC_CLOSE, "Close"},
        {IDC_DONECOMPANY, "Done"},
        {IDC_LABELORDERPHONE, "Phone - Order"},
    };
    for (const auto& [id, name] : expected) {
        const auto found = names.find(id);
        ASSERT_NE(found, names.end()) << id;
        EXPECT_EQ(found->second, name) << id;
    }
}

// The hint line is the window's status bar, read with what it says now.
TEST_F(Accessibility, TheHintLineIsAStatusBarThatSaysWhatItShows) {
    const auto statusBar = [this] {
        std::vector<std::string> found;
        for (const AccessibleNode& node : AccessibleTreeOf(Main()))
            if (node.role == "StatusBar")
                found.push_back(node.name);
        return found;
    };
    EXPECT_EQ(statusBar(), std::vector<std::string>{"Vantrel   Version 1.0    \u00a9 the Vantrel authors"});
    // The pointer over a field.
    SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(IDC_COMPANYNAME)), 0);
    EXPECT_EQ(statusBar(), std::vector<std::string>{"Enter company name"});
}

// A combo box goes by its label whatever it holds; its value is apart.
TEST_F(Accessibility, ACombosNameIsItsLabelWithAValueChosen) {
    PickCompany("Acme Tools");
    PickOrder(0);
    ChooseInCombo(IDC_SHIPVIA, 0);
    ASSERT_FALSE(Text(IDC_SHIPVIA).empty());
    const Names names = ControlNames(AccessibleTreeOf(Main()));
    EXPECT_EQ(names.at(IDC_SHIPVIA), "Ship Via");
    EXPECT_EQ(names.at(IDC_STATUS), "Status");
    EXPECT_EQ(names.at(IDC_PAYBY), "Paymnt By");
}

// The envelope's orientation is a pair of radio buttons, its printer a
// combo box named by its label, not by the printer it shows.
TEST_F(Accessibility, RadioButtonsAreRadioButtonsAndTheComboGoesByItsLabel) {
    PickCompany("Acme Tools");
    const std::vector<AccessibleNode> tree = DialogTree(IDC_ENVELOPE, "PRINTENVELOPE", IDC_PRINTCANCEL);
    std::map<int, AccessibleNode> nodes;
    for (const AccessibleNode& node : tree)
        if (node.depth == 1 && node.controlId >= 0)
            nodes.emplace(node.controlId, node);
    ASSERT_EQ(nodes.count(IDC_PORTRAIT), 1u);
    EXPECT_EQ(nodes.at(IDC_PORTRAIT).role, "RadioButton");
    EXPECT_EQ(nodes.at(IDC_PORTRAIT).name, "Portrait");
    EXPECT_EQ(nodes.at(IDC_LANDSCAPE).role, "RadioButton");
    EXPECT_EQ(nodes.at(IDC_PRINTRETURN).role, "CheckBox");
    EXPECT_EQ(nodes.at(IDC_PRINTERLIST).role, "ComboBox");
    EXPECT_EQ(nodes.at(IDC_PRINTERLIST).name, "Printer");
}

// The name map holds only depth 1, so this test walks the tree itself to reach the edit inside the
// Ship Via combo.
TEST_F(Accessibility, ACombosEditIsNamedAsTheComboIs) {
    const std::vector<AccessibleNode> tree = AccessibleTreeOf(Main());
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (tree[i].controlId != IDC_SHIPVIA) {
            continue;
        }
        bool editNamed = false;
        // A node's descendants follow it directly with a greater depth: for a combo at depth 1 the
        // scan takes in nodes of depth 2 or more and stops at the next one of depth 1.
        for (std::size_t j = i + 1; j < tree.size() && tree[j].depth > tree[i].depth; ++j) {
            // The flag is kept once set, so later parts of the combo, such as its list, do not
            // undo a match.
            editNamed = editNamed || (tree[j].role == "EditableText" && tree[j].name == "Ship Via");
        }
        EXPECT_TRUE(editNamed);
        // Leaves at the first Ship Via; the failure after the loop is reached only when the tree
        // has none.
        return;
    }
    ADD_FAILURE() << "no Ship Via";
}

TEST_F(Accessibility, DialogFieldsCarryTheLabelBesideOrAboveThem) {
    struct Case {
        int button;
        const char* templateName;
        int cancel;
        std::vector<std::pair<int, const char*>> expected;
    };
    const Case cases[] = {
        {IDC_SETUP,
         "SETUP",
         IDC_SETUPCANCEL,
         {{IDC_SETUPCOMPANYNAME, "Company"},
          {IDC_SETUPCITYSTATEZIP, "City, ST Zip"},
          {IDC_SETUPWPCOMMAND, "Command Line"},
          {IDC_SETUPTAXRATE, "Tax Rate"},
          {IDC_SETUPMODEMPORT, "Modem Port"},
          {IDC_SETUPHELP, "Help"}}},
        {IDC_FINDCOMPANY,
         "FINDCUSTOMER",
         IDC_FINDCANCEL,
         {{IDC_FINDTEXT, "Partial Company or Contact to find:"}, {IDC_FINDCANCEL, "Cancel"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        const std::vector<AccessibleNode> tree = DialogTree(c.button, c.templateName, c.cancel);
        ASSERT_FALSE(tree.empty());
        EXPECT_EQ(tree.front().role, "Dialog");
        ExpectEveryControlNamed(tree);
        const Names names = ControlNames(tree);
        for (const auto& [id, name] : c.expected) {
            const auto found = names.find(id);
            ASSERT_NE(found, names.end()) << id;
            EXPECT_EQ(found->second, name) << id;
        }
    }
}

} // namespace
