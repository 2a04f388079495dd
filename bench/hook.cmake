# (hook decision cost)
