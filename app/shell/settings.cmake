# (filled in with this piece's sources)
