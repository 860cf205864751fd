// The peak of the resident memory of this process, for the benchmarks that must stay within what a site's PC has.
#pragma once

namespace phone::bench {

// Building a large site takes more memory than using it, so the peak is counted anew from here.
void forgetPeakMemory();
double peakMegabytes();

}  // namespace phone::bench
