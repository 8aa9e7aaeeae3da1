#include "resources/tables.h"

const HelpTopic ProgramHelpTopics[] = {
    {"Contents", "Vantrel", "Vantrel keeps track of what you order from other companies."},
};
const std::size_t ProgramHelpTopicCount = sizeof ProgramHelpTopics / sizeof ProgramHelpTopics[0];
