// SPDX-License-Identifier: GPL-3.0-or-later
// The editing steps of the main window: picking, creating, finishing and
// deleting companies and orders, finding a company, the arrival date, the
// total and the tax guess. Each step saves the current records as the save
// table of the program says and leaves the controls enabled as it says.
#pragma once

#include "platform/windows.h"

extern const char* const NewCompanyHint;
extern const char* const NewOrderHint;

// Reads the company of item `index` of the company list, shows it and lists
// its orders with none selected; the order fields are emptied and disabled.
void ShowListedCompany(HWND window, int index);

void SelectCompany(HWND window); // LBN_SELCHANGE from the company list
void SelectOrder(HWND window);   // LBN_SELCHANGE from the order list
void StartNewCompany(HWND window);
void FinishNewCompany(HWND window);
void StartNewOrder(HWND window);
void FinishNewOrder(HWND window);
void DeleteCurrentCompany(HWND window);
void DeleteCurrentOrder(HWND window);
void FindAndShowCompany(HWND window);
// Find Order (Shift+F3, the system menu): the company and the order chosen
// are picked in the two lists as a click picks them.
void FindAndShowOrder(HWND window);
// Both lists filled again from the files (records were added or updated
// elsewhere), the company and order shown read again and highlighted.
void RelistRecords(HWND window);

// Arrived On follows Status: today's date for "Arrived" (any case), else empty.
void CheckArrivalDate(HWND window);
// The total of the four costs, after one of them lost the focus.
void ShowOrderTotal(HWND window);
// Leaving a cost field: a text that is more than its amount shows the amount
// counted, the hint line says so, and the total is shown.
void LeaveCostField(HWND window, int id);
// The tax at the tax rate on merchandise and shipping, and the total.
void GuessOrderTax(HWND window);
