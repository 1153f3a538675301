# The king heaves a boulder: a rubbery "hup" and a heavy rush of air.
tone  0    0  0.16 120/340 overdrive 22 30 lowpass 1200 fade h 0.01 -0 0.09
noise 0.03 -1 0.22 pink bandpass 900 1.3q fade h 0.08 -0 0.13
noise 0.12 -4 0.25 pink bandpass 480 1.3q fade h 0.07 -0 0.17
mix 0.38 -2
