# The Program Manager DDE library and the group step.
