// The inputs of the two trials as the condition file gives them: a trial takes its settings
// as they stand, so a value that no breakwater can have (not finite, or of magnitude 1e15 or
// more) ends the run before the trial begins, with a box that names the input by its
// caption in the design program; so does a tsunami trial whose window holds no row of the
// history, which would end having computed nothing.
#pragma once

namespace engine {

// The wave-force trial page's values (the tide levels and pitches, the deep-water wave, the
// levels and wave values of the wall).
void checkTideTrialInputs();
// The tsunami trial page's values, its time window, the rows of the water-level history and
// the other forces of the two trial cases; then the window's rows.
void checkTsunamiTrialInputs();

}  // namespace engine
