#pragma once

namespace brisvale {

/// How a tween spends its time. `In`, `Out` and `InOut` are cubic.
enum class Ease { Linear, In, Out, InOut, OutBack, OutBounce };

/// The progress at `time`, both from 0 to 1.
double eased(Ease ease, double time);

} // namespace brisvale
