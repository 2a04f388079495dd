# Button setup, chord setup and the button command builder.
