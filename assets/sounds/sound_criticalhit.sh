# A smack with a spring in it and a ring of stars.
tone  0    0  0.16 340/80 fade t 0.002 -0 0.13
noise 0    -2 0.09 pink bandpass 1700 0.7q fade t 0.001 -0 0.085
tone  0.03 -6 0.24 420/1300 tremolo 34 70 fade t 0.01 -0 0.18
notes 0.02 -5 13 "d'/2 a'2"
mix 0.42 -2 overdrive 14 0
