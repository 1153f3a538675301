# One slime butts another: a wet slap and a rubbery rebound.
tone  0     0  0.09 460/130 fade t 0.002 -0 0.07
noise 0     -5 0.07 pink bandpass 1300 1.5q tremolo 70 70 fade t 0.001 -0 0.065
tone  0.055 -6 0.11 210/540 tremolo 40 50 fade h 0.01 -0 0.08
mix 0.19 -2 overdrive 8 0
