// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form_mapping.h"

#include "app/app_state.h"
#include "app/record_lists.h"
#include "resources/resource_ids.h"
#include "store/backups.h"
#include "store/money_text.h"
#include "store/record_checksum.h"
#include "store/record_store.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace {

// A text field of a record and the control that shows it. The field's size is
// the width read back, so a text is cut to size - 1 characters.
struct FieldControl {
    int id;
    int limit;
    std::size_t offset;
    std::size_t size;
};

#define COMPANY_FIELD(id, limit, field)                                                                                \
    FieldControl {                                                                                                     \
        id, limit, offsetof(CompanyRecord, field), sizeof(CompanyRecord::field)                                        \
    }
#define ORDER_FIELD(id, limit, field)                                                                                  \
    FieldControl {                                                                                                     \
        id, limit, offsetof(OrderRecord, field), sizeof(OrderRecord::field)                                            \
    }

// In the order in which the fields are shown.
const FieldControl CompanyFields[] = {
    COMPANY_FIELD(IDC_COMPANYNAME, 40, CompanyName),
    COMPANY_FIELD(IDC_ADDRESS1, 40, Address1),
    COMPANY_FIELD(IDC_ADDRESS2, 40, Address2),
    COMPANY_FIELD(IDC_CITY, 22, City),
    COMPANY_FIELD(IDC_STATE, 2, State),
    COMPANY_FIELD(IDC_ZIP, 10, Zip),
    COMPANY_FIELD(IDC_RMAADDRESS1, 50, RmaAddress1),
    COMPANY_FIELD(IDC_RMAADDRESS2, 50, RmaAddress2),
    COMPANY_FIELD(IDC_CONTACT, 40, Contact),
    COMPANY_FIELD(IDC_CONTACTEXT, 10, ContactExt),
    COMPANY_FIELD(IDC_CUSTOMERNUMBER, 40, CustomerNumber),
    COMPANY_FIELD(IDC_ORDERPHONE, 20, OrderPhone),
    COMPANY_FIELD(IDC_SERVICEPHONE, 20, ServicePhone),
    COMPANY_FIELD(IDC_SUPPORTPHONE, 20, SupportPhone),
    COMPANY_FIELD(IDC_FAXPHONE, 20, FaxPhone),
    COMPANY_FIELD(IDC_COMPANYNOTES, 2048, CompanyNotes),
};

const FieldControl OrderTextFields[] = {
    ORDER_FIELD(IDC_DESCRIPTION, 50, Description),     ORDER_FIELD(IDC_ORDERNUMBER, 20, OrderNumber),
    ORDER_FIELD(IDC_INVOICENUMBER, 20, InvoiceNumber), ORDER_FIELD(IDC_PONUMBER, 20, PONumber),
    ORDER_FIELD(IDC_SHIPNUMBER, 40, ShipNumber),       ORDER_FIELD(IDC_RMANUMBER, 40, RMANumber),
    ORDER_FIELD(IDC_ORDERDATE, 10, OrderDate),         ORDER_FIELD(IDC_SHIPDATE, 10, ShipDate),
    ORDER_FIELD(IDC_ARRIVEDON, 10, ArrivedOn),         ORDER_FIELD(IDC_ORDERNOTES, 1024, OrderNotes),
};

const FieldControl OrderChoiceFields[] = {
    ORDER_FIELD(IDC_SHIPVIA, 30, ShipVia),
    ORDER_FIELD(IDC_STATUS, 20, Status),
    ORDER_FIELD(IDC_PAYBY, 10, PayBy),
};

// The money fields lie in a packed record, so they are copied, never referred to.
struct MoneyControl {
    int id;
    std::size_t offset;
};
const MoneyControl OrderMoneyFields[] = {
    {IDC_ORDERCOST, offsetof(OrderRecord, OrderCost)},
    {IDC_SHIPCOST, offsetof(OrderRecord, ShipCost)},
    {IDC_TAX, offsetof(OrderRecord, Tax)},
    {IDC_MISC, offsetof(OrderRecord, Misc)},
};

float MoneyOf(const OrderRecord& order, const MoneyControl& money) {
    float value = 0.0f;
    std::memcpy(&value, reinterpret_cast<const char*>(&order) + money.offset, sizeof value);
    return value;
}

void SetMoney(OrderRecord& order, const MoneyControl& money, float value) {
    std::memcpy(reinterpret_cast<char*>(&order) + money.offset, &value, sizeof value);
}
constexpr int MoneyLimit = 20;
// At most 14 characters of a money field are converted.
constexpr int MoneyReadWidth = 15;

const char* const ShipViaChoices[] = {"UPS-Ground",  "UPS-Gr.Trk.", "UPS-Blue",    "UPS-Red",   "FedEx-2-Day",
                                      "FedEx-OvrNt", "FedEx-Int'l", "AirBorne Ex", "USPS-Expr", "USPS-Prty",
                                      "USPS-Parcel", "Other",       "Unknown"};
const char* const StatusChoices[] = {"Not Shipped", "Shipped", "Overdue", "Delayed", "Arrived", "Lost"};
const char* const PayByChoices[] = {"Visa",  "MasterCd", "AmEx",   "Discover", "COD",    "Cash",
                                    "Check", "By PO",    "Net 10", "Net 15",   "Net 30", "Other"};

template <std::size_t N>
void AddChoices(HWND window, int id, const char* const (&choices)[N]) {
    for (const char* choice : choices)
        SendDlgItemMessage(window, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
}

// The text of a field up to its terminator, never past its end.
std::string TextAt(const void* record, const FieldControl& field) {
    const char* text = static_cast<const char*>(record) + field.offset;
    return std::string(text, strnlen(text, field.size));
}

void ShowField(HWND window, const void* record, const FieldControl& field) {
    SetDlgItemText(window, field.id, TextAt(record, field).c_str());
}

// The whole text of a control, however long.
std::string ControlText(HWND window, int id) {
    const auto length = static_cast<std::size_t>(SendDlgItemMessage(window, id, WM_GETTEXTLENGTH, 0, 0));
    std::string text(length + 1, '\0');
    text.resize(GetDlgItemText(window, id, text.data(), static_cast<int>(text.size())));
    return text;
}

// A field whose control still shows what showing the record put there keeps
// every byte it had: a record that is only looked at is never changed, and an
// edit changes the fields edited and no other byte. Any other text is taken
// as the control gives it, cut to the field.
void CollectText(HWND window, void* record, const FieldControl& field, const std::string& shown) {
    if (ControlText(window, field.id) != shown)
        GetDlgItemText(window, field.id, static_cast<char*>(record) + field.offset, static_cast<int>(field.size));
}

void CollectField(HWND window, void* record, const FieldControl& field) {
    CollectText(window, record, field, TextAt(record, field));
}

// A choice in the list is shown as the list spells it.
LRESULT ChoiceIndex(HWND window, const FieldControl& field, const std::string& text) {
    return SendDlgItemMessage(window, field.id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(text.c_str()));
}

std::string ShownChoice(HWND window, const OrderRecord& order, const FieldControl& field) {
    const std::string text = TextAt(&order, field);
    const LRESULT index = ChoiceIndex(window, field, text);
    if (index == CB_ERR)
        return text;
    const LRESULT length = SendDlgItemMessage(window, field.id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    std::string choice(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, '\0');
    SendDlgItemMessage(window, field.id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(choice.data()));
    choice.resize(std::strlen(choice.c_str()));
    return choice;
}

// A choice in the list is selected; any other text is shown as it stands.
void ShowChoice(HWND window, const OrderRecord& order, const FieldControl& field) {
    const std::string text = TextAt(&order, field);
    const LRESULT index = ChoiceIndex(window, field, text);
    if (index != CB_ERR)
        SendDlgItemMessage(window, field.id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    else
        SetDlgItemText(window, field.id, text.c_str());
}

// Money keeps its stored value while the field shows it as it was shown;
// otherwise at most 14 characters of the text are converted.
void CollectMoney(HWND window, OrderRecord& order, const MoneyControl& money) {
    if (ControlText(window, money.id) == MoneyText(MoneyOf(order, money)))
        return;
    char text[MoneyReadWidth] = "";
    GetDlgItemText(window, money.id, text, MoneyReadWidth);
    SetMoney(order, money, static_cast<float>(TextToDouble(text)));
}

} // namespace

std::string ShowCountedAmount(HWND window, int id) {
    const std::string whole = ControlText(window, id);
    if (whole.empty() || (whole.size() < MoneyReadWidth && IsWholeAmount(whole.c_str())))
        return std::string();
    char text[MoneyReadWidth] = "";
    GetDlgItemText(window, id, text, MoneyReadWidth);
    const std::string counted = MoneyText(static_cast<float>(TextToDouble(text)));
    SetDlgItemText(window, id, counted.c_str());
    return counted;
}

void FillChoiceLists(HWND window) {
    AddChoices(window, IDC_SHIPVIA, ShipViaChoices);
    AddChoices(window, IDC_STATUS, StatusChoices);
    AddChoices(window, IDC_PAYBY, PayByChoices);
}

void SetFieldLimits(HWND window) {
    for (const FieldControl& field : CompanyFields)
        SendDlgItemMessage(window, field.id, EM_LIMITTEXT, static_cast<WPARAM>(field.limit), 0);
    for (const FieldControl& field : OrderTextFields)
        SendDlgItemMessage(window, field.id, EM_LIMITTEXT, static_cast<WPARAM>(field.limit), 0);
    for (const MoneyControl& money : OrderMoneyFields)
        SendDlgItemMessage(window, money.id, EM_LIMITTEXT, MoneyLimit, 0);
    SendDlgItemMessage(window, IDC_TOTAL, EM_LIMITTEXT, MoneyLimit, 0);
    for (const FieldControl& field : OrderChoiceFields)
        SendDlgItemMessage(window, field.id, CB_LIMITTEXT, static_cast<WPARAM>(field.limit), 0);
}

void ShowCompany(HWND window, const CompanyRecord& company) {
    for (const FieldControl& field : CompanyFields)
        ShowField(window, &company, field);
}

void CollectCompany(HWND window, CompanyRecord& company) {
    for (const FieldControl& field : CompanyFields)
        CollectField(window, &company, field);
}

void ShowOrder(HWND window, const OrderRecord& order) {
    for (const FieldControl& field : OrderTextFields)
        ShowField(window, &order, field);
    double total = 0.0;
    for (const MoneyControl& money : OrderMoneyFields) {
        const float value = MoneyOf(order, money);
        SetDlgItemText(window, money.id, MoneyText(value).c_str());
        total += value;
    }
    SetDlgItemText(window, IDC_TOTAL, MoneyText(total).c_str());
    for (const FieldControl& field : OrderChoiceFields)
        ShowChoice(window, order, field);
}

void CollectOrder(HWND window, OrderRecord& order) {
    for (const FieldControl& field : OrderTextFields)
        CollectField(window, &order, field);
    for (const MoneyControl& money : OrderMoneyFields)
        CollectMoney(window, order, money);
    for (const FieldControl& field : OrderChoiceFields)
        CollectText(window, &order, field, ShownChoice(window, order, field));
}

void ClearOrderFields(HWND window) {
    for (const FieldControl& field : OrderTextFields)
        SetDlgItemText(window, field.id, "");
    for (const MoneyControl& money : OrderMoneyFields)
        SetDlgItemText(window, money.id, "");
    SetDlgItemText(window, IDC_TOTAL, "");
    for (const FieldControl& field : OrderChoiceFields)
        SetDlgItemText(window, field.id, "");
    App.CurrentOrder.Position = -1;
}

std::uint32_t CompanyChecksum(const CompanyInMemory& company) {
    return RecordChecksum(&company, sizeof company);
}

// The spare bytes that align the position in memory are left out: the sum
// covers the disk bytes followed by the position, as for a company.
std::uint32_t OrderChecksum(const OrderInMemory& order) {
    unsigned char bytes[OrderRecordSize + sizeof order.Position];
    std::memcpy(bytes, &order.record, OrderRecordSize);
    std::memcpy(bytes + OrderRecordSize, &order.Position, sizeof order.Position);
    return RecordChecksum(bytes, sizeof bytes);
}

void SaveCompanyIfChanged(HWND window) {
    if (Store.ViewOnly || App.CurrentCompany.Position == -1)
        return;
    CollectCompany(window, App.CurrentCompany.record);
    const std::uint32_t checksum = CompanyChecksum(App.CurrentCompany);
    // The day's first change is backed up first; no backup, no change.
    if (checksum == App.CompanyReferenceChecksum || !BackUpBeforeFirstChangeOfDay())
        return;
    const CompanyRecord* asRead = App.CompanyAsRead ? &*App.CompanyAsRead : nullptr;
    switch (WriteCompanyIfUnchanged(App.CurrentCompany, asRead)) {
    case StoreResult::Done:
        App.CompanyReferenceChecksum = checksum;
        App.CompanyAsRead = App.CurrentCompany.record;
        break;
    case StoreResult::Changed:
        ForgetChangedRecord(window, ChangedFile::Company);
        break;
    case StoreResult::Failed:
        break;
    }
}

// A new order needs its company; an order read from the file is written back
// where it was read, also when its company stopped being current.
void SaveOrderIfChanged(HWND window) {
    if (Store.ViewOnly || App.CurrentOrder.Position == -1 || (App.CurrentCompany.Position == -1 && !App.OrderAsRead))
        return;
    CollectOrder(window, App.CurrentOrder.record);
    const std::uint32_t checksum = OrderChecksum(App.CurrentOrder);
    if (checksum == App.OrderReferenceChecksum || !BackUpBeforeFirstChangeOfDay())
        return;
    const OrderRecord* asRead = App.OrderAsRead ? &*App.OrderAsRead : nullptr;
    switch (WriteOrderIfUnchanged(App.CurrentOrder, asRead)) {
    case StoreResult::Done:
        App.OrderReferenceChecksum = checksum;
        App.OrderAsRead = App.CurrentOrder.record;
        break;
    case StoreResult::Changed:
        ForgetChangedRecord(window, ChangedFile::Order);
        break;
    case StoreResult::Failed:
        break;
    }
}

void ForgetChangedRecord(HWND window, ChangedFile file) {
    if (file == ChangedFile::Company) {
        App.CurrentCompany.Position = -1;
        App.CompanyAsRead.reset();
    } else {
        App.CurrentOrder.Position = -1;
        App.OrderAsRead.reset();
    }
    ListCompanies(window);
    ListOrders(App.CurrentCompany.record.CompanyID, window);
}
