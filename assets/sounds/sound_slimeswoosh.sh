# A slime dashes past. A whole front line plays it in the same frame, so it has no sharp peak.
noise 0    -4 0.2  pink bandpass 600 1.6q fade h 0.09 -0 0.1
noise 0.07 0  0.24 pink bandpass 1200 1.6q fade h 0.1 -0 0.13
noise 0.16 -3 0.3  pink bandpass 2300 1.8q fade h 0.08 -0 0.21
tone  0.03 -12 0.3 240/820 fade h 0.12 -0 0.16
mix 0.48 -9
