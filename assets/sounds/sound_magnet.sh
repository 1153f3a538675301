# The magnet hums into life, wavering upwards, and coins stir.
tone  0    0   0.9 147/440 overdrive 16 30 lowpass 1500 tremolo 13 75 fade h 0.08 -0 0.4
tone  0    -5  0.9 220/660 tremolo 17 75 fade h 0.2 -0 0.4
notes 0.45 -3  9 "d' a' e' a' !mp!d'' a'3" lowpass 9000
mix 1.5 -7 reverb 35 50 60
