# A sling whirls and the stone pops out.
noise 0    -2 0.12 pink bandpass 1100 1.4q tremolo 28 90 fade t 0.03 -0 0.07
tone  0.05 0  0.07 280/900 fade h 0.004 -0 0.055
drum  0.05 -8 37 lowpass 4000
mix 0.18 -4
