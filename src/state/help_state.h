// State of the help text below the panel.
#pragma once

namespace lw {

struct HelpState {
    int firstHelpLine = 0;  // first help line shown, 0..kHelpLines - 1
};

}  // namespace lw
