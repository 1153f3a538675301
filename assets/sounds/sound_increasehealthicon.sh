# Bubbles rise through a warm sweep of the harp.
notes 0    0   46 "F/2 A/2 c/2 f/2 a/2 c'4"
notes 0.25 -4  8 "[fac']5"
tone  0    -8  0.08 300/700 fade h 0.005 -0 0.06
tone  0.11 -9  0.07 420/950 fade h 0.005 -0 0.05
tone  0.2  -10 0.06 560/1300 fade h 0.005 -0 0.045
mix 1.15 -6 reverb 35 50 60
