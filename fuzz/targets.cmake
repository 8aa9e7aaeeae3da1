# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets: a name, the source that holds its LLVMFuzzerTestOneInput,
# and the program libraries it reaches. Seeds lie in corpus/NAME, crashers
# kept as regression cases in regressions/NAME. See fuzz/README.md.
vantrel_fuzz_target(settings SOURCES settings_fuzz.cpp LIBS store)
vantrel_fuzz_target(records SOURCES records_fuzz.cpp LIBS app store)
vantrel_fuzz_target(date_keys SOURCES date_keys_fuzz.cpp LIBS reports)
vantrel_fuzz_target(arrival SOURCES arrival_fuzz.cpp LIBS late)
vantrel_fuzz_target(report_builders SOURCES report_builders_fuzz.cpp LIBS reports)
vantrel_fuzz_target(csv SOURCES csv_fuzz.cpp LIBS transfer)
vantrel_fuzz_target(csv_round_trip SOURCES csv_round_trip_fuzz.cpp LIBS transfer)
vantrel_fuzz_target(spending SOURCES spending_fuzz.cpp LIBS reports)
