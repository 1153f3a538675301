# The wall comes down: a boom, a long rumble and stones tumbling after it.
notes 0    0  116 'C,4 G,,3 C,6'
noise 0    -2 0.5 pink lowpass 2600 fade t 0.003 -0 0.48
noise 0.05 -1 1.9 pink lowpass 650 tremolo 11 65 fade t 0.05 -0 1.5
notes 0.1  -4 115 'C,/2 G,,/2 E, A,,/2 D, F,,3/2 !mf!C,/2 G, A,,3/2 !mp!E,2 C,3/2 !p!G,2 D,' lowpass 3000
drum  0    -12 49 speed 0.55 lowpass 3500
mix 2.1 -2 highpass 90 overdrive 25 0 lowpass 5000 reverb 35 60 70
