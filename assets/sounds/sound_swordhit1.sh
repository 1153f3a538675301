# Two small swords meet: a bright clink.
noise 0 -3 0.04 white bandpass 3400 1q fade t 0.001 -0 0.038
drum  0 0  67 speed 1.5
tone  0 -6 0.26 2350 fade t 0.001 -0 0.255
tone  0 -11 0.17 3710 fade t 0.001 -0 0.165
tone  0 -5 0.05 380/190 fade t 0.001 -0 0.045
mix 0.27 -2 overdrive 14 0 lowpass 8000
