# A sword lands on a helmet: a lower clank.
noise 0 -3 0.05 white bandpass 2400 1q fade t 0.001 -0 0.048
drum  0 0  68 speed 1.4
tone  0 -6 0.26 1760 fade t 0.001 -0 0.255
tone  0 -10 0.18 2870 fade t 0.001 -0 0.175
tone  0 -4 0.06 320/150 fade t 0.001 -0 0.055
mix 0.27 -2 overdrive 14 0 lowpass 8000
