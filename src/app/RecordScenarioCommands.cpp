#include "app/RecordScenarioCommands.h"

#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/scenario/ScenarioRunner.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace app {

using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;

void addRecordScenarioCommands(ScenarioRunner& runner) {
    runner.addCommand("records-print", [](const ScenarioLine& l) -> ScenarioAction {
        const std::string usage = "usage: records-print STORE [LAST_TYPE]";
        if (l.args.empty() || l.args.size() > 2 || l.args[0].empty()) throw std::invalid_argument(usage);
        unsigned last = 511;
        if (l.args.size() == 2) {
            size_t used = 0;
            unsigned long n = 0;
            try {
                n = std::stoul(l.args[1], &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != l.args[1].size() || n > 100000) throw std::invalid_argument(usage);
            last = static_cast<unsigned>(n);
        }
        std::string store = l.args[0];
        return [store, last](ScenarioRunner& r) {
            auto& medium = sdk::managers::PlayerInteractionMgr::GetInstance();
            for (unsigned type = 0; type <= last; ++type) {
                std::optional<std::string> text = medium.LoadData(store, type);
                if (!text || text->empty()) continue;
                r.output() << "record " << store << " " << type << "\n" << *text << "\n";
            }
        };
    });
}

}  // namespace app
