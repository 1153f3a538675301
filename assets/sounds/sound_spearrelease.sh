# A spear leaves the hand, its shaft quivering.
noise 0    0  0.15 pink bandpass 1700 1.6q fade h 0.04 -0 0.1
noise 0.06 -2 0.2  pink bandpass 850 1.8q tremolo 36 60 fade h 0.04 -0 0.15
tone  0.01 -8 0.22 520/230 tremolo 36 90 fade t 0.02 -0 0.18
mix 0.28 -2
