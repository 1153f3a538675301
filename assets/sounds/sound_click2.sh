# Choose: one marimba note on a small bubble.
tone  0 -4 0.06 400/760 fade h 0.004 -0 0.045
notes 0 0  12 'c' fade t 0 0.2 0.16
mix 0.2 -6
