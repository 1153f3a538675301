# The gate's door falls flat: a slam of planks, a small bounce and dust.
notes 0    0  116 'E,5'
notes 0    -1 115 '[C,,G,,]3/2 !mf!A,, !mp!E,,/2 G,,'
noise 0    -3 0.14 pink bandpass 700 0.7q fade t 0.001 -0 0.13
noise 0.05 -13 0.7 pink lowpass 1500 fade t 0.05 -0 0.62
mix 0.9 -2 overdrive 15 0 reverb 25 60 50
