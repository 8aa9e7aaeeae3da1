// SPDX-License-Identifier: GPL-3.0-or-later
// Control and command IDs, message numbers and resource numbers of the
// program, named. Every window procedure and template uses these names.
#pragma once

#include "platform/windows.h"

// ---- main window: lists, notes, combo boxes --------------------------------------
constexpr int IDC_COMPANYLIST = 100;
constexpr int IDC_ORDERLIST = 101;
constexpr int IDC_COMPANYNOTES = 200;
constexpr int IDC_ORDERNOTES = 201;
constexpr int IDC_SHIPVIA = 300;
constexpr int IDC_STATUS = 301;
constexpr int IDC_PAYBY = 302;

// ---- main window: company fields ----------------------------------------------------
constexpr int IDC_CUSTOMERNUMBER = 400;
constexpr int IDC_ORDERPHONE = 401;
constexpr int IDC_SERVICEPHONE = 402;
constexpr int IDC_SUPPORTPHONE = 403;
constexpr int IDC_FAXPHONE = 404;
constexpr int IDC_COMPANYNAME = 405;
constexpr int IDC_ADDRESS1 = 406;
constexpr int IDC_ADDRESS2 = 407;
constexpr int IDC_CITY = 408;
constexpr int IDC_STATE = 409;
constexpr int IDC_ZIP = 410;
constexpr int IDC_RMAADDRESS1 = 411;
constexpr int IDC_RMAADDRESS2 = 412;
constexpr int IDC_CONTACT = 413;
constexpr int IDC_CONTACTEXT = 414;

// ---- main window: order fields -------------------------------------------------------
constexpr int IDC_ORDERNUMBER = 415;
constexpr int IDC_INVOICENUMBER = 416;
constexpr int IDC_PONUMBER = 417;
constexpr int IDC_SHIPNUMBER = 418;
constexpr int IDC_RMANUMBER = 420;
constexpr int IDC_ORDERDATE = 421;
constexpr int IDC_SHIPDATE = 422;
constexpr int IDC_ARRIVEDON = 423;
constexpr int IDC_ORDERCOST = 424;
constexpr int IDC_SHIPCOST = 425;
constexpr int IDC_TAX = 426;
constexpr int IDC_MISC = 427;
constexpr int IDC_TOTAL = 428;
constexpr int IDC_DESCRIPTION = 429;

// ---- main window: push buttons ---------------------------------------------------------
constexpr int IDC_NEWCOMPANY = 507;
constexpr int IDC_DELETECOMPANY = 508;
constexpr int IDC_FINDCOMPANY = 509;
constexpr int IDC_NEWORDER = 512;
constexpr int IDC_DELETEORDER = 513;
constexpr int IDC_DONECOMPANY = 700;
constexpr int IDC_DONEORDER = 701;

// ---- main window: picture buttons --------------------------------------------------------
constexpr int IDC_DIALORDER = 600;
constexpr int IDC_DIALSERVICE = 601;
constexpr int IDC_DIALSUPPORT = 602;
constexpr int IDC_DIALFAX = 603;
constexpr int IDC_TAXGUESS = 604;
constexpr int IDC_ENVELOPE = 605;
constexpr int IDC_LABEL = 606;
constexpr int IDC_MEMO = 607;
constexpr int IDC_SETUP = 608;
constexpr int IDC_CLOSE = 609;
constexpr int IDC_REPORTS = 610;
constexpr int IDC_HELP = 612;

// ---- main window: labels and lines -------------------------------------------------------
constexpr int IDC_FIRSTCOMPANYLABEL = 2001;
constexpr int IDC_FIRSTORDERLABEL = 2100;
constexpr int IDC_FIRSTPAYMENTLABEL = 2200;
constexpr int IDC_TOTALLINE = 2010; // shares its ID with the "Fax/Misc" label
constexpr int IDC_STATIC = -1;
// Company part.
constexpr int IDC_LABELCOMPANY = 2001;
constexpr int IDC_LABELADDRESS1 = 2002;
constexpr int IDC_LABELADDRESS2 = 2003;
constexpr int IDC_LABELCITY = 2004;
constexpr int IDC_LABELSTATE = 2005;
constexpr int IDC_LABELZIP = 2006;
constexpr int IDC_LABELORDERPHONE = 2007;
constexpr int IDC_LABELSERVICEPHONE = 2008;
constexpr int IDC_LABELSUPPORTPHONE = 2009;
constexpr int IDC_LABELFAXPHONE = 2010;
constexpr int IDC_LABELCONTACT = 2011;
constexpr int IDC_LABELCONTACTEXT = 2012;
constexpr int IDC_LABELCOMPANIES = 2013;
constexpr int IDC_LABELRMAADDRESS1 = 2014;
constexpr int IDC_LABELRMAADDRESS2 = 2015;
constexpr int IDC_LABELCOMPANYNOTES = 2016;
constexpr int IDC_LABELCUSTOMERNUMBER = 2017;
// Order part.
constexpr int IDC_LABELORDERNUMBER = 2100;
constexpr int IDC_LABELINVOICENUMBER = 2101;
constexpr int IDC_LABELPONUMBER = 2102;
constexpr int IDC_LABELORDERS = 2103;
constexpr int IDC_LABELSHIPVIA = 2104;
constexpr int IDC_LABELARRIVEDON = 2105;
constexpr int IDC_LABELSTATUS = 2106;
constexpr int IDC_LABELORDERNOTES = 2107;
constexpr int IDC_LABELRMANUMBER = 2108;
constexpr int IDC_LABELDESCRIPTION = 2109;
constexpr int IDC_LABELORDERDATE = 2110;
constexpr int IDC_LABELSHIPDATE = 2111;
constexpr int IDC_LABELSHIPNUMBER = 2112;
// Payment part.
constexpr int IDC_LABELPAYBY = 2200;
constexpr int IDC_LABELORDERCOST = 2201;
constexpr int IDC_LABELSHIPCOST = 2202;
constexpr int IDC_LABELTAX = 2203;
constexpr int IDC_LABELMISC = 2204;
constexpr int IDC_LABELTOTAL = 2205;

// ---- strings beside the hints of the controls -----------------------------------------------------
constexpr UINT IDS_TRACKSHIPMENT = 1418; // the Ship # field's hint while a tracking page is known

// ---- commands ------------------------------------------------------------------------------
constexpr int IDM_ABOUT = 100; // system menu items
constexpr int IDM_EXPORT = 110;
constexpr int IDM_IMPORT = 111;
constexpr int IDM_RESTOREBACKUP = 112;
constexpr int IDM_NEXTOUTSTANDING = 7000; // F5
constexpr int IDM_FIND = 7001;            // F3
constexpr int IDM_FINDORDER = 7002;       // Shift+F3, and the system menu's "Find &Order..."
constexpr int IDM_NEXTLATE = 7003;        // Shift+F5
constexpr int IDM_TRACKSHIPMENT = 7010;   // Ctrl+Enter: on the Ship # field, its tracking page

// ---- private messages of the main window ----------------------------------------------------
constexpr UINT StatusCheckMessage = WM_USER + 68;   // 1092
constexpr UINT DeferredInitMessage = WM_USER + 88;  // 1112
constexpr UINT ViewOnlyMessage = WM_USER + 120;     // 1144: the data files are for viewing only from now on
constexpr UINT LateReminderMessage = WM_USER + 140; // 1164: the reminder of late orders, once the window is filled
constexpr UINT NotOfferedMessage = WM_USER + 160;   // 1184: Restore Backup names what it does not offer

// ---- pictures --------------------------------------------------------------------------------
constexpr UINT IDI_FIRSTFACE = 600;     // 600 to 608
constexpr UINT IDI_FIRSTGRAYFACE = 700; // 700 to 708

// ---- find dialog (FINDCUSTOMER) ------------------------------------------------------------------
constexpr int IDC_FINDFIRST = 100; // "&Find": search from the first record
constexpr int IDC_FINDNEXT = 101;  // "Find &Next": search after the last one found
constexpr int IDC_FINDCANCEL = 102;
constexpr int IDC_FINDTEXT = 200;
// ---- find order dialog (FINDORDER) -------------------------------------------------------------
constexpr int IDC_FINDORDERS = 100; // "&Find"
constexpr int IDC_SHOWORDER = 101;  // "&Show": the order picked in the list, in the main window
constexpr int IDC_FINDORDERCANCEL = 102;
constexpr int IDC_FINDORDERHELP = 103;
constexpr int IDC_ORDERSEARCHTEXT = 200;
constexpr int IDC_FOUNDORDERS = 201; // the matching orders, in file order
// ---- dial dialog (DIAL) ---------------------------------------------------------------------------
constexpr int IDC_DIALFIRSTFORM = 200; // 200 to 203: the number's dialable forms
constexpr int IDC_DIALCANCEL = 208;
// ---- setup dialog (SETUP) -------------------------------------------------------------------------
constexpr int IDC_SETUPTAXRATE = 200;
constexpr int IDC_SETUPDIALPREFIX = 201;
constexpr int IDC_SETUPWPCOMMAND = 202;
constexpr int IDC_SETUPWPWORKDIR = 203;
constexpr int IDC_SETUPCOMPANYNAME = 204;
constexpr int IDC_SETUPADDRESS1 = 205;
constexpr int IDC_SETUPADDRESS2 = 206;
constexpr int IDC_SETUPCITYSTATEZIP = 207;
constexpr int IDC_SETUPOK = 300;
constexpr int IDC_SETUPCANCEL = 301;
constexpr int IDC_SETUPMODEMPORT = 400;
constexpr int IDC_SETUPHELP = 950;
constexpr int IDC_SETUPTRANSIT = 302;      // "&Transit...": the transit times
constexpr int IDC_SETUPLATEREMINDER = 208; // "Tell me about late orders at start"
// ---- transit times dialog (TRANSIT) ---------------------------------------------------------------
constexpr int IDC_TRANSITLIST = 100; // each Ship Via text with its days, then Default and Handling
constexpr int IDC_TRANSITDAYS = 200; // the picked row's days
constexpr int IDC_TRANSITMEANING = 201;
constexpr int IDC_TRANSITNEWNAME = 202; // a Ship Via text to add
constexpr int IDC_TRANSITADD = 203;
constexpr int IDC_TRANSITREMOVE = 204;
constexpr int IDC_TRANSITOK = 300;
constexpr int IDC_TRANSITCANCEL = 301;
constexpr int IDC_TRANSITHELP = 950;
// ---- label and envelope dialogs (PRINTLABEL, PRINTENVELOPE) ---------------------------------------
constexpr int IDC_PRINTOK = 400; // both dialogs
constexpr int IDC_PRINTCANCEL = 401;
constexpr int IDC_PRINTHELP = 950;
constexpr int IDC_PRINTERLIST = 600;
constexpr int IDC_PRINTRETURN = 200; // "Print my return address"
constexpr int IDC_LABELHEIGHT = 100; // PRINTLABEL: inches and points
constexpr int IDC_LABELWIDTH = 101;
constexpr int IDC_LEFTMARGIN = 102;
constexpr int IDC_TOPMARGIN = 103;
constexpr int IDC_LABELFONTHEIGHT = 104;
constexpr int IDC_USERMA = 201;
constexpr int IDC_ENVELOPEHEIGHT = 100; // PRINTENVELOPE
constexpr int IDC_ENVELOPEWIDTH = 101;
constexpr int IDC_ENVELOPEFONTHEIGHT = 104;
constexpr int IDC_PORTRAIT = 500; // the pair of orientation radio buttons
constexpr int IDC_LANDSCAPE = 501;
// ---- report dialogs (DATE, REPORT) ----------------------------------------------------------------
constexpr int IDC_REPORTFROM = 100; // DATE: the "From" date
constexpr int IDC_REPORTTO = 101;   // DATE: the "to" date
constexpr int IDC_THISMONTH = 202;  // DATE presets
constexpr int IDC_LASTMONTH = 203;
constexpr int IDC_ALLORDERS = 204;
constexpr int IDC_YEARTODATE = 205;
constexpr int IDC_ORDERREPORT = 928;    // DATE: chooses the order report
constexpr int IDC_PAYMENTREPORT = 929;  // DATE: chooses the payment report
constexpr int IDC_LATEREPORT = 930;     // DATE: chooses the late-orders report
constexpr int IDC_SPENDINGREPORT = 931; // DATE: chooses the spending chart
constexpr int IDC_REPORTHELP = 950;
constexpr int IDC_REPORTCANCEL = 905; // DATE and REPORT
constexpr int IDC_LISTING = 100;      // REPORT: the listing's text
constexpr int IDC_PRINTLISTING = 906; // REPORT: "&Print"
// ---- spending chart (SPENDING) ----------------------------------------------------------------
constexpr int IDC_SPENDINGCHART = 100;  // the frame the chart is drawn in
constexpr int IDC_PRINTSPENDING = 906;  // "&Print": prints the chart and closes
constexpr int IDC_SPENDINGCANCEL = 905; // "&Cancel"
constexpr int IDC_SPENDINGHELP = 950;   // "&Help"
// ---- splash and About (SPLASH, ABOUT) -------------------------------------------------------------
constexpr UINT SplashTimerID = 1;
constexpr UINT SplashMilliseconds = 2000;
constexpr int IDC_ABOUTOK = 100;
constexpr int IDC_ABOUTVERSION = 0;
// ---- export and import (TRANSFER) -----------------------------------------------------------------
constexpr int IDC_TRANSFERTEXT = 100;      // what the dialog is for
constexpr int IDC_TRANSFERCOMPANIES = 200; // "&Companies": chooses and goes on
constexpr int IDC_TRANSFERORDERS = 201;    // "&Orders"
constexpr int IDC_TRANSFERCANCEL = 202;
constexpr int IDC_TRANSFERBOTH = 203;   // "&Both files": a companies file, then its orders file (Import only)
constexpr int IDC_TRANSFERUPDATE = 204; // "&Update the records already there" (Import only)
constexpr int IDC_TRANSFERHELP = 950;
// ---- restore backup (RESTOREBACKUP) ---------------------------------------------------------------
constexpr int IDC_BACKUPLIST = 100;   // the sets, newest first
constexpr int IDC_BACKUPFOLDER = 101; // where they are kept
constexpr int IDC_RESTORE = 200;
constexpr int IDC_RESTORECANCEL = 201;
constexpr int IDC_RESTOREHELP = 950;
