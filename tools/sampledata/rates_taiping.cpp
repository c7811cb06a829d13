// Sample rate tables of 太平人寿 (see rate_model.h for the model and its assumptions). The keys
// come from the dialogs' declarations; each function here prices one key.
#include "rate_model.h"
#include "sample_data.h"

namespace SampleData {

std::vector<RateFiller> TaipingRateFillers() {
    return {};
}

}  // namespace SampleData
