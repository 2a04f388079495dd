# (start-up time and size)
