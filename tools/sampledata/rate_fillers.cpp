#include "sample_data.h"

namespace SampleData {

std::vector<RateFiller> TaikangRateFillers();

// Each insurer's catalogue adds its fillers here.
const std::vector<RateFiller>& rateFillers() {
    static const std::vector<RateFiller> all = [] {
        std::vector<RateFiller> v;
        for (RateFiller& f : TaikangRateFillers()) v.push_back(std::move(f));
        return v;
    }();
    return all;
}

}  // namespace SampleData
