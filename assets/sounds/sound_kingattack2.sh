# The king's belly flop: a boom and a wobble. It plays twice, a frame apart, so it is kept round.
notes 0    0  116 'G,4'
tone  0    -1 0.26 230/55 fade t 0.003 -0 0.22
noise 0    -4 0.16 pink bandpass 800 0.8q fade t 0.002 -0 0.15
tone  0.08 -8 0.45 260/150 tremolo 15 95 fade t 0.02 -0 0.38
mix 0.65 -2 overdrive 14 0
