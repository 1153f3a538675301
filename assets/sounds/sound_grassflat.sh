# A tuft rustles and is pressed flat.
noise 0    0  0.14 pink bandpass 3000 0.9q tremolo 47 70 fade t 0.015 -0 0.11
noise 0.06 -3 0.18 pink bandpass 1500 1q tremolo 31 70 fade t 0.03 -0 0.14
tone  0.02 -10 0.09 300/150 fade h 0.01 -0 0.07
mix 0.26 -4
