# The tower gives way: timber snaps, groans and leans. Its landing follows 1.5 s later.
drum  0    0  37 speed 0.6
noise 0    -2 0.2 pink bandpass 1400 0.7q tremolo 45 80 fade t 0.001 -0 0.18
notes 0    -2 115 'G,/2 C, E,/2 z2 D, z2 A,,/2 C, z2 G,,'
tone  0.15 -5 1.2 64/27 overdrive 70 60 highpass 250 bandpass 620 3q fade h 0.2 -0 0.4
noise 0.1  -7 1.35 pink lowpass 500 tremolo 9 60 fade h 0.4 -0 0.5
mix 1.55 -2 overdrive 15 0 reverb 25 60 50
