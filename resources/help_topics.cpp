// SPDX-License-Identifier: GPL-3.0-or-later
// The help topics that the Help buttons open, one for each keyword. Plain
// text; paragraphs are separated by blank lines.
#include "resources/tables.h"

// Holds the text of the program's help, one entry to a topic: the keyword, the title and then the
// body. The body is written as neighbouring string literals that the compiler joins without adding
// anything, so a piece that goes on in the next one ends with its own blank, a paragraph ends with
// "\n\n", and only the last piece is followed by the closing brace. The last paragraph of Contents
// names the other topics by their keywords, so a renamed or added topic has to be changed there
// too. The texts describe keys, report columns and date rules that live in code elsewhere and must
// be kept in step by hand.
const HelpTopic ProgramHelpTopics[] = {
    {"Contents", "Vantrel Help",
     "Vantrel keeps track of what you order from other companies. The upper half of the main window holds the "
     "companies you buy from, the lower half the orders you placed with the company shown.\n\n"
     "To see a company, click its name in the Companies list (or press F3 to find it by part of its name or of "
     "its contact's name). Its address, telephone numbers, customer number and notes appear, and its orders are "
     "listed under Orders. Orders in square brackets have arrived.\n\n"
     "To see an order, click it in the Orders list. Press F5 at any time to jump to the next order that has not "
     "arrived yet; each press goes on to the next one, and a beep says there are no more.\n\n"
     "Your changes are saved when you pick another company or order, start a new one, find a company, or close "
     "Vantrel. There is no separate Save command.\n\n"
     "The buttons on the right: Help shows this text. Envelope and Label print the shown company's address. "
     "Memo... puts the company's address on the clipboard and starts your word processor. Reports lists your "
     "orders or payments for a range of dates. Setup... holds your own address, word processor, tax rate and "
     "modem settings. Close saves and ends Vantrel. The small telephone buttons dial the number beside them, and "
     "the cap beside Tax guesses the tax.\n\n"
     "Move the mouse pointer over any control, or click it with the right mouse button, and the line at the "
     "bottom of the window tells you what it is for.\n\n"
     "See also the topics Companies, Orders, Labels, Envelopes, Setup and Reports."},
    {"Companies", "Companies",
     "To add a company: click New beside the Companies list. The company fields empty and the cursor is in the "
     "Company field. Type the name, contact and extension, address, the address for returned merchandise (RM "
     "Adr1 and RM Adr2), the telephone numbers, your customer number and any notes; use Tab to go from field to "
     "field. Then click Done: the company is saved and appears in the list in alphabetical order. Until you click "
     "Done, the lists and the New, Del and Find buttons are unavailable.\n\n"
     "To change a company: pick it in the list, type your changes into its fields, then pick another company or "
     "order, or click Close. Changes are saved then.\n\n"
     "To delete a company: pick it and click Del beside the list. Vantrel asks \"Delete company and all its "
     "orders?\"; answer Yes to remove the company and every one of its orders, or No to keep them. No also "
     "drops any changes you typed into that company since it was last saved.\n\n"
     "To find a company: click Find or press F3, type part of the company's name or of its contact's name (case "
     "does not matter) and click Find. Find Next goes on with the next match. Companies are searched in the "
     "order in which they were added.\n\n"
     "To dial a company: click the telephone button beside the number you want. The number needs at least three "
     "characters.\n\n"
     "To write to a company: click Memo...; its address is put on the clipboard and your word processor starts, "
     "so you can paste the address into a new letter. Envelope, Label and Memo... use the company as last saved, "
     "so pick the company again after changing its address."},
    {"Orders", "Orders",
     "To add an order: pick its company, then click New beside the Orders list. The order date is today's date "
     "and the status is Not Shipped. Type a short description, the order, invoice, purchase-order and shipping "
     "numbers, the dates, the shipping method, the method of payment and the costs, then click Done: the order "
     "is saved and listed under its company.\n\n"
     "To change an order: pick it in the Orders list and type your changes. They are saved when you pick another "
     "order or company, or click Close.\n\n"
     "Status: pick Arrived in the Status list and the Arrived On date becomes today's date; pick another status "
     "and it is emptied. Arrived orders are shown in square brackets in the list. F5 jumps to the next order that "
     "has not arrived.\n\n"
     "Costs: type the order cost, shipping cost, tax and miscellaneous costs as numbers such as 12.50. The Total "
     "is worked out when you leave a cost field. To have the tax guessed, click the cap button beside Tax: the "
     "tax rate of Setup is charged on the order cost and the shipping cost together.\n\n"
     "To delete an order: pick it and click Del beside the Orders list, then answer Yes to \"Delete order?\"."},
    {"Labels", "Printing a Label",
     "Pick the company in the main window, then click Label. The Print Label window prints one mailing label "
     "addressed to that company.\n\n"
     "Label Height and Label Width give the size of your labels in inches; Left Margin and Top Margin move the "
     "text right and down on the label; Font Height is the size of the letters in points.\n\n"
     "Check \"Print my return address\" to print your own address (from Setup) above the company's address. "
     "Check \"Use RMA address\" to address the label to the company's address for returned merchandise.\n\n"
     "Choose the printer in the Printer list and click OK to print; Cancel closes the window without printing. "
     "Vantrel remembers your choices for the next label.\n\n"
     "Every address block counts four lines, also when the company's address has only two or three, and your "
     "return address adds a line for each of its lines. When the text may be too large for the label, Vantrel "
     "asks whether to squeeze it on: OK moves the address as far as it can, Cancel prints nothing. A larger label "
     "size or a smaller font height makes the text fit."},
    {"Envelopes", "Printing an Envelope",
     "Pick the company in the main window, then click Envelope. The Print Envelope window prints one envelope "
     "addressed to that company.\n\n"
     "Envelope Height and Envelope Width give the size of your envelopes in inches (a business envelope is 4.10 "
     "by 9.50); Font Height is the size of the letters in points.\n\n"
     "Choose Portrait or Landscape for the way the envelope goes into your printer, and check \"Print my return "
     "address\" to print your own address (from Setup) in the top left corner.\n\n"
     "Choose the printer in the Printer list and click OK; feed the envelope when the printer asks for it. "
     "Cancel closes the window without printing. Vantrel remembers your choices for the next envelope.\n\n"
     "Every address block counts four lines: when the company's address has only three, an empty line takes the "
     "place of the fourth. When the address may not fit, Vantrel "
     "asks whether to print it anyway: OK prints it, Cancel prints nothing. A larger envelope size or a smaller "
     "font height makes the text fit."},
    {"Setup", "Setup",
     "Click Setup... in the main window to change Vantrel's settings.\n\n"
     "Company Information: your own company name, two address lines and a line with city, state and zip code. "
     "They are printed as the return address on labels and envelopes.\n\n"
     "Word Processor: the Command Line that starts your word processor and the Working Dir it starts in. Memo... "
     "in the main window uses them.\n\n"
     "Tax Information: the Tax Rate in percent, which the tax button beside the Tax field uses.\n\n"
     "Dialing: the Dial Prefix dialled before every number (for example 9, for an outside line) and the Modem "
     "Port your modem is connected to.\n\n"
     "Click OK to keep your changes or Cancel to leave everything as it was."},
    {"Reports", "Reports",
     "Click Reports in the main window to list your orders for a range of dates.\n\n"
     "Type the first and last order date of the range into the two fields as MM/DD/YY, or click a preset: Last "
     "month, This month, Year to date or All orders.\n\n"
     "A two-digit year from 00 to 69 is read as 2000 to 2069, and one from 70 to 99 as 1970 to 1999, so a range "
     "such as 12/01/99 to 01/31/00 holds the orders of both years. A year may also be typed with four digits "
     "where the date still fits the field's eight characters, as in 1/5/1995. 00/00/00 is before every date and "
     "99/99/99 after every date, and orders without a date belong to 00/00/00: All orders lists them all.\n\n"
     "Then click Orders for a list of the orders placed in that range, with their totals, or Payment for the "
     "same orders grouped by the method of payment, with a subtotal for each. Orders marked with * have not "
     "arrived yet.\n\n"
     "The report opens in the Report Listing window, where you can read it and click Print to print it on your "
     "default printer. Cancel closes the window."},
};
// Worked out from the array, now 7 topics, so an entry can be added or removed without touching
// this line. The division needs the complete array with its initialiser in view: it has to stay in
// this file, below the array, since code that sees only a declaration without a size cannot take
// its sizeof. The value is a constant expression, so it is in place before any start-up code of
// the program runs.
const std::size_t ProgramHelpTopicCount = sizeof ProgramHelpTopics / sizeof ProgramHelpTopics[0];
