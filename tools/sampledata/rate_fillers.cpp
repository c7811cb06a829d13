#include "sample_data.h"

namespace SampleData {

std::vector<RateFiller> TaikangRateFillers();
std::vector<RateFiller> TaipingRateFillers();
std::vector<RateFiller> PinganRateFillers();
std::vector<RateFiller> RenshouRateFillers();
std::vector<RateFiller> XinhuaRateFillers();

// Each insurer's catalogue adds its fillers here.
const std::vector<RateFiller>& rateFillers() {
    static const std::vector<RateFiller> all = [] {
        std::vector<RateFiller> v;
        for (auto fillers : {TaikangRateFillers, TaipingRateFillers, PinganRateFillers, RenshouRateFillers,
                             XinhuaRateFillers})
            for (RateFiller& f : fillers()) v.push_back(std::move(f));
        return v;
    }();
    return all;
}

}  // namespace SampleData
