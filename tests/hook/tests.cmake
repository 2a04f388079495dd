# (filled in with this piece's tests)
