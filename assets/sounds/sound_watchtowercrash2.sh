# The tower lands: a thump, then planks clattering to rest.
notes 0    0  116 'D,6'
noise 0    -2 0.4 pink lowpass 2200 fade t 0.002 -0 0.39
noise 0.03 -5 1.0 pink lowpass 550 tremolo 13 60 fade t 0.03 -0 0.9
notes 0.05 -3 115 'E,/2 C/2 G,/2 D,/2 A, !mf!F,/2 C !mp!G,3/2 D !p!A,'
mix 1.3 -2 highpass 80 overdrive 22 0 lowpass 6000 reverb 30 60 60
