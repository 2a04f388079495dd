# Popup command windows and their builder.
