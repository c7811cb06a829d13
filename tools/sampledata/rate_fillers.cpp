#include "sample_data.h"

namespace SampleData {

// Each insurer's catalogue adds its fillers here.
const std::vector<RateFiller>& rateFillers() {
    static const std::vector<RateFiller> all = [] {
        std::vector<RateFiller> v;
        return v;
    }();
    return all;
}

}  // namespace SampleData
