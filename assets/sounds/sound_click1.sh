# Confirm: a bubble and two marimba notes going up.
tone  0 -4 0.07 330/880 fade h 0.004 -0 0.05
notes 0 0  12 "c3/4 [fc']2"
mix 0.4 -3
