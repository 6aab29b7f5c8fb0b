#pragma once

#include "standinoptions.h"

#include <httplib.h>

#include <map>
#include <string>

// Installs the two service addresses on the server, with the faults the options ask
// for. `records` maps each serial to its lookup answer; both must outlive the server.
void installAnswers(httplib::Server &server, const StandinOptions &options,
                    const std::map<std::string, std::string> &records);
