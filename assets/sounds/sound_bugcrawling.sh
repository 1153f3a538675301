# A startled beetle squeaks and patters away.
tone  0    -3 0.09 1100/2100 fade h 0.01 -0 0.04
notes 0.07 0  115 'c/2g/2d/2a/2 c/2g/2e/2a/2 !mf!d/2a/2e/2b/2 !p!e/2b/2' speed 1.15 highpass 600
noise 0.07 -12 0.6 white bandpass 4200 2q tremolo 23 100 fade t 0.02 -0 0.4
mix 0.8 -2
